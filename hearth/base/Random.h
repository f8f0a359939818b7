/// The engine's uniformly random 32-bit source, in the shape of arc4random(). OS-seeded by
/// default; seed() makes a run reproducible. Process-wide, main thread.
#pragma once

#include <cstdint>

namespace hearth {

std::uint32_t random32();
/// A float in [0, 1) from random32().
float randomUnit();
/// A float in [-1, 1) from random32() (particle variances).
float randomMinus1To1();

namespace Random {
void seed(std::uint64_t seed);
void seedFromOs();
}  // namespace Random

}  // namespace hearth
