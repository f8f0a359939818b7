/// The uniformly random 32-bit numbers the scenes draw (image numbers, hidden points, cheers),
/// under the name the scene code uses. Comes from the engine's seedable source.
#pragma once

#include <cstdint>

#include "hearth/base/Random.h"

inline std::uint32_t arc4random() {
    return hearth::random32();
}
