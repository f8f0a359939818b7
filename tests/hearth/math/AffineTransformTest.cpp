/*
 * Checks the transform's conventions with worked points: the sense of rotation, the order of
 * composition, inversion and the bounds of a transformed rectangle. Results are compared within
 * small tolerances, since rotations go through floating-point sines and cosines.
 */
#include "hearth/math/AffineTransform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hearth {
namespace {

void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(AffineTransform, MapsPointsAndComposesRightToLeft) {
    struct Case {
        AffineTransform t;
        Vec2 in, out;
    };
    const AffineTransform shift = AffineTransform::translation(10, 20);
    const AffineTransform twice = AffineTransform::scale(2, 3);
    // Clockwise is as seen with y pointing up, so 90 degrees takes (1, 0) to (0, -1). In a product
    // the right-hand factor applies first: shift * twice takes (1, 1) to (2, 3) and then (12, 23),
    // while twice * shift goes through (11, 21) to (22, 63).
    const Case cases[] = {
        {AffineTransform::rotationClockwise(90), {1, 0}, {0, -1}},
        {AffineTransform::rotationClockwise(90), {0, 1}, {1, 0}},
        {AffineTransform::rotationClockwise(-90), {1, 0}, {0, 1}},
        {AffineTransform::rotationClockwise(180), {2, 1}, {-2, -1}},
        {shift * twice, {1, 1}, {12, 23}},  // scale first, then move
        {twice * shift, {1, 1}, {22, 63}},  // move first, then scale
    };
    for (const Case& c : cases) {
        expectNear(c.t.apply(c.in), c.out);
    }
}

TEST(AffineTransform, InverseUndoesACompositeAndSurvivesCollapse) {
    const AffineTransform t = AffineTransform::translation(-30, 12) *
                              AffineTransform::rotationClockwise(33) *
                              AffineTransform::scale(0.85f, 1.5f);
    for (const Vec2 p : {Vec2(0, 0), Vec2(512, 384), Vec2(-7, 1000)}) {
        const Vec2 back = t.inverse().apply(t.apply(p));
        // The tolerance is wider than in expectNear because errors from two mappings add up on
        // coordinates as large as 1000.
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
    // A zero scale has no true inverse. The result's value is left open, but it must be finite so
    // that no NaN or infinity spreads into later positions.
    const Vec2 far = AffineTransform::scale(0, 0).inverse().apply({5, 5});
    EXPECT_TRUE(std::isfinite(far.x) && std::isfinite(far.y));
}

TEST(AffineTransform, RectBoundsOfARotatedSquare) {
    const Rect box = AffineTransform::rotationClockwise(45).applyToRect({-10, -10, 20, 20});
    // The corners of the square lie 10 x sqrt(2), about 14.14, from the origin, and after 45
    // degrees they sit on the axes and set the bounds.
    const float half = 10.0f * std::sqrt(2.0f);
    EXPECT_NEAR(box.getMinX(), -half, 1e-4f);
    EXPECT_NEAR(box.getMaxY(), half, 1e-4f);
    EXPECT_NEAR(box.size.width, 2 * half, 1e-4f);
}

}  // namespace
}  // namespace hearth
