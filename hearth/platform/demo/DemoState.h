/// What the demo remembers across its scene: counters the dump's "game" section shows.
/// One per process, owned by the demo application; units are design points.
#pragma once

#include "hearth/math/Vec2.h"

namespace hearth::demo {

struct DemoState {
    int ticks = 0;   ///< one per second of running scene time (stops in the background)
    int moves = 0;   ///< taps on the red square, which then moves right
    int bursts = 0;  ///< button presses, each a particle burst
    int drags = 0;   ///< finished drags of the blue square
    Vec2 red;        ///< where the red square is
    Vec2 blue;       ///< where the blue square is
};

DemoState& state();

}  // namespace hearth::demo
