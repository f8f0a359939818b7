/// Small building blocks the scenes share: adding a sprite, the hidden point, frame-sequence
/// animations from a "%d" pattern, the hint between two points, the spoken praise, the blink
/// of shut eyes, the scooter, and the conveyor update of the belt scenes. Free functions;
/// nodes stay owned by their parents.
#pragma once

#include "hearth/math/Vec2.h"

class helper_class;

namespace hearth {
class Animate;
class Node;
class Sprite;
}  // namespace hearth

/// A sprite of `file` at `position` with uniform `scale`, added to `parent` at z-order `z`.
hearth::Sprite* addSprite(hearth::Node* parent, const char* file, hearth::Vec2 position,
                          float scale, int z = 0);

/// Out of sight without deleting: (9000 + r1 % 1000, 9000 + r2 % 1000), unscaled, with two
/// fresh random numbers (x from the first).
hearth::Vec2 hiddenPoint();

/// The frames `pattern` % first ... % last, `perFrame` seconds each, played `loops` times.
hearth::Animate* frameAnimation(const char* pattern, int first, int last, float perFrame,
                                unsigned loops = 1);

/// The hint hand of `helper` sliding between two design points, 0.5 s each way, turned 235
/// degrees so that it points down, and shown after `delay` s.
void hintBetween(helper_class* helper, float fromX, float fromY, float toX, float toY, float delay);

/// The spoken praise after a finished step: `layer` stops all its actions, then runs a delay
/// of `delay` s and a 2 s sound action on "Appri_vocal_%d.mp3" with %d = arc4random() % 6 + 1.
void praiseAfter(hearth::Node* layer, float delay);

/// Shut eyes drawn over a face: shown for `shut` seconds, hidden for `open`, forever.
void blinkForever(hearth::Sprite* eyes, float shut, float open);

/// The girl's scooter (the title's ride and the delivery): its parts at their design points,
/// scaled by the two axis factors, added to `layer` in drawing order.
struct Scooter {
    hearth::Sprite* front_tyre = nullptr;
    hearth::Sprite* back_tyre = nullptr;
    hearth::Sprite* body = nullptr;
    hearth::Sprite* rider = nullptr;
};
Scooter addScooter(hearth::Node* layer);

/// One frame of the belt: both strips move 2 units right; a strip at x >= 3200 jumps to the
/// other strip's x - 2048 (unscaled, independent of the frame time).
void conveyorUpdate(hearth::Node* belt_a, hearth::Node* belt_b);
