/*
 * Advances the clock by 216,000 frames of 1/60 s and checks that rounding errors add up to at most
 * a microsecond, then that reset() zeroes time and count.
 */
#include "hearth/base/GameClock.h"

#include <gtest/gtest.h>

namespace hearth {

TEST(GameClock, AnHourOfFramesKeepsExactTimeAndCount) {
    GameClock::reset();
    const int frames = 60 * 60 * 60;
    for (int i = 0; i < frames; ++i)
        GameClock::advance(1.0 / 60.0);
    EXPECT_EQ(GameClock::frames(), static_cast<std::uint64_t>(frames));
    EXPECT_NEAR(GameClock::now(), 3600.0, 1e-6);

    GameClock::reset();
    EXPECT_EQ(GameClock::now(), 0.0);
    EXPECT_EQ(GameClock::frames(), 0u);
}

}  // namespace hearth
