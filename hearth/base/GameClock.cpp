#include "hearth/base/GameClock.h"

namespace hearth::GameClock {
namespace {
// Accumulated in double: a float would drift visibly after a few hours of 1/60 s steps.
double gNow = 0.0;
std::uint64_t gFrames = 0;
}  // namespace

double now() {
    return gNow;
}
std::uint64_t frames() {
    return gFrames;
}

void advance(double dt) {
    gNow += dt;
    ++gFrames;
}

void reset() {
    gNow = 0.0;
    gFrames = 0;
}
}  // namespace hearth::GameClock
