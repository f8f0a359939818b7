/*
 * Checks that an ease bends the progress of the action it wraps without changing its length or its
 * end point. Expected positions are computed from the easing functions themselves, so the tests
 * cover how the curve is applied and not its formula. Reversal and stopping must reach the wrapped
 * action as well.
 */
#include "hearth/time/EaseActions.h"

#include <gtest/gtest.h>

#include "hearth/time/DelayTime.h"
#include "hearth/time/MoveActions.h"
#include "hearth/time/ScaleActions.h"
#include "hearth/time/Sequence.h"
#include "tests/hearth/time/ActionTestSupport.h"

namespace hearth::time_test {
namespace {

using EaseActionsTest = ActionTest;

TEST_F(EaseActionsTest, EasedMoveFollowsTheCurveAndLandsExactly) {
    node->setPosition(512.0f, -1350.0f);
    node->runAction(Sequence::create(DelayTime::create(1.5f),
                                     EaseBounceOut::create(MoveTo::create(1.0f, {512, 250}))));
    runTo(90 + 30);
    // Frame 120 is halfway through the move, after 90 frames of delay; the distance is 250 -
    // (-1350) = 1600.
    EXPECT_NEAR(node->getPositionY(), -1350.0f + 1600.0f * easing::bounceOut(0.5f), 1e-2f);
    runTo(90 + 60);
    // Compared exactly: the end must be the target itself, without rounding left over from the
    // curve.
    EXPECT_EQ(node->getPosition(), Vec2(512, 250));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(EaseActionsTest, ElasticScaleUsesItsPeriodAndOvershoots) {
    node->runAction(EaseElasticInOut::create(ScaleTo::create(1.0f, 2.0f), 0.75f));
    runTo(15);
    // The scale goes from 1 to 2, so the curve's value is simply added to 1.
    EXPECT_NEAR(node->getScale(), 1.0f + easing::elasticInOut(0.25f, 0.75f), 1e-5f);
    runTo(45);
    EXPECT_NEAR(node->getScale(), 1.0f + easing::elasticInOut(0.75f, 0.75f), 1e-5f);
    runTo(60);
    EXPECT_EQ(node->getScale(), 2.0f);
}

TEST_F(EaseActionsTest, ReverseReversesTheActionAndTheCurve) {
    EaseBounceOut* out = EaseBounceOut::create(MoveBy::create(1.0f, {100, 0}));
    // The reversed half moves by -100 from wherever the first half ended, so the node should come
    // back to 0.
    node->runAction(Sequence::create(out, out->reverse()));
    runTo(60 + 15);
    // Back along the bounce-in curve: a quarter of the way it has barely left.
    EXPECT_NEAR(node->getPositionX(), 100.0f - 100.0f * easing::bounceIn(0.25f), 1e-3f);
    runTo(120);
    EXPECT_NEAR(node->getPositionX(), 0.0f, 1e-4f);
}

TEST_F(EaseActionsTest, StoppingTheEaseStopsTheActionInside) {
    std::vector<std::string> log;
    node->runAction(EaseBackInOut::create(Probe::create(1.0f, &log, "inner")));
    runTo(10);
    node->stopAllActions();
    EXPECT_EQ(log, (std::vector<std::string>{"inner start 0", "inner stop 10"}));
}

}  // namespace
}  // namespace hearth::time_test
