/*
 * Checks the engine's random source through fixed seeds, so the statistical checks see the same
 * draws on each run. The generator is shared state: tests seed it, draw from it, and end by
 * reseeding from the system so that later tests do not inherit a known stream.
 */
#include "hearth/base/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace hearth {
namespace {

// Reseeds on each call, so two calls with equal arguments restart the stream and must return the
// same list.
std::vector<std::uint32_t> draw(std::uint64_t seed, int n) {
    Random::seed(seed);
    std::vector<std::uint32_t> out;
    for (int i = 0; i < n; ++i)
        out.push_back(random32());
    return out;
}

TEST(Random, SeedingIsReproducibleAndSeedsDiffer) {
    EXPECT_EQ(draw(42, 100), draw(42, 100));
    EXPECT_NE(draw(42, 100), draw(43, 100));
    EXPECT_NE(draw(0, 100), draw(1, 100));  // a zero seed still gives a live stream
    Random::seedFromOs();
}

TEST(Random, UnitFloatsStayInRangeAndSpreadEvenly) {
    Random::seed(7);
    constexpr int kBuckets = 16;
    constexpr int kDraws = 160000;
    std::array<int, kBuckets> unit{}, signedUnit{};
    for (int i = 0; i < kDraws; ++i) {
        const float u = randomUnit();
        // ASSERT rather than EXPECT: a value outside [0, 1) must stop the test before it is used
        // as an array index.
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        ++unit[static_cast<std::size_t>(u * kBuckets)];
        const float s = randomMinus1To1();
        ASSERT_GE(s, -1.0f);
        ASSERT_LT(s, 1.0f);
        // Maps [-1, 1) onto the buckets: -1 goes to bucket 0 and 0 to bucket 8.
        ++signedUnit[static_cast<std::size_t>((s + 1.0f) / 2.0f * kBuckets)];
    }
    constexpr double kPerBucket = static_cast<double>(kDraws) / kBuckets;
    for (std::size_t b = 0; b < kBuckets; ++b) {
        // 160000 draws over 16 buckets give 10000 each, with 500 allowed either way.
        EXPECT_NEAR(unit[b], kPerBucket, kPerBucket / 20) << b;
        EXPECT_NEAR(signedUnit[b], kPerBucket, kPerBucket / 20) << b;
    }
    Random::seedFromOs();
}

TEST(Random, ModuloDrawsCoverEveryResidue) {
    // The game draws "random32() % 6 + 1" and "% 1000"; every residue must come up.
    Random::seed(99);
    std::array<int, 6> seen{};
    for (int i = 0; i < 6000; ++i)
        ++seen[random32() % 6];
    for (std::size_t r = 0; r < 6; ++r)
        EXPECT_NEAR(seen[r], 1000, 150) << r;
    Random::seedFromOs();
}

}  // namespace
}  // namespace hearth
