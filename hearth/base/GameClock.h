/// Game time: seconds and frames since launch, advanced only by the frame loop (never by the
/// wall clock), so every timestamp is reproducible. Process-wide.
#pragma once

#include <cstdint>

namespace hearth::GameClock {
double now();
std::uint64_t frames();
void advance(double dt);
void reset();
}  // namespace hearth::GameClock
