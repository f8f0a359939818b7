/*
 * Sets the global screenSize to several screens and checks the scale factors, and the points and
 * rectangles scaled by them, against hand-worked values.
 */
#include "game/app/DesignCoordinates.h"

#include <gtest/gtest.h>

#include "game/app/Globals.h"

namespace {

// The expected uniform is the mean of fx and fy: 2048x768 gives (2 + 1) / 2 = 1.5.
struct FactorCase {
    hearth::Size screen;
    float fx, fy, uniform;
};

class DesignCoordinatesFactors : public ::testing::TestWithParam<FactorCase> {
protected:
    // screenSize is global and would otherwise carry over into later tests.
    void TearDown() override { resetGlobalsForTests(); }
};

TEST_P(DesignCoordinatesFactors, FollowScreenSize) {
    const FactorCase c = GetParam();
    screenSize = c.screen;
    EXPECT_FLOAT_EQ(scaleFactorX(), c.fx);
    EXPECT_FLOAT_EQ(scaleFactorY(), c.fy);
    EXPECT_FLOAT_EQ(uniformScale(), c.uniform);
    const hearth::Vec2 p = designPoint(100, 200);
    EXPECT_FLOAT_EQ(p.x, 100 * c.fx);
    EXPECT_FLOAT_EQ(p.y, 200 * c.fy);
}

// Landscape is measured against 1024x768 and portrait against 768x1024, so 768x768 gives 768 /
// 1024 = 0.75 across.
INSTANTIATE_TEST_SUITE_P(Screens, DesignCoordinatesFactors,
                         ::testing::Values(FactorCase{{1024, 768}, 1.0f, 1.0f, 1.0f},
                                           FactorCase{{768, 1024}, 1.0f, 1.0f, 1.0f},
                                           FactorCase{{2048, 768}, 2.0f, 1.0f, 1.5f},
                                           // Square counts as landscape.
                                           FactorCase{{768, 768}, 0.75f, 1.0f, 0.875f}));

// Has no fixture, so it resets the globals itself; an ASSERT that failed here would return before
// that.
TEST(DesignCoordinates, RectScalesOriginAndSizePerAxis) {
    screenSize = {2048, 768};
    const hearth::Rect r = designRect(569, 303, 50, 50);
    EXPECT_EQ(r, hearth::Rect(1138, 303, 100, 50));
    resetGlobalsForTests();
}

}  // namespace
