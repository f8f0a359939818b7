/*
 * Runs chains of timed and instant actions on the fixture's node and checks what has happened by a
 * given frame. A child takes the time it needs and passes the rest on within the same frame, so
 * instant children and zero second moves cost no frame of their own. Timed children must end
 * exactly on their targets, and relative ones can be reversed or cloned as a whole.
 */
#include "hearth/time/Sequence.h"

#include <gtest/gtest.h>

#include "hearth/time/DelayTime.h"
#include "hearth/time/InstantActions.h"
#include "hearth/time/MoveActions.h"
#include "hearth/time/RotateActions.h"
#include "hearth/time/ScaleActions.h"
#include "tests/hearth/time/ActionTestSupport.h"

namespace hearth::time_test {
namespace {

using SequenceTest = ActionTest;

TEST_F(SequenceTest, DelayThenCallFiresWhereATimerOfTheSameDelayFires) {
    int calledAt = 0, timerAt = 0;
    // The delay and the node's timer start in the same frame, so actions and timers must agree on
    // when 0.5 s is over.
    node->runAction(Sequence::create(DelayTime::create(0.5f),
                                     CallFunc::create([&] { calledAt = currentFrame(); })));
    node->scheduleOnce([&](float) { timerAt = currentFrame(); }, 0.5f, "timer");
    runTo(40);
    EXPECT_EQ(calledAt, 30);
    EXPECT_EQ(timerAt, 30);
}

TEST_F(SequenceTest, MoveReachesItsTargetExactlyOnItsLastFrame) {
    node->setPosition(10.0f, 20.0f);
    // The trailing delay keeps the sequence alive after frame 60, so the exact position has to
    // come from the move ending, not from the whole sequence ending.
    node->runAction(
        Sequence::create(MoveTo::create(1.0f, {337.3f, -41.9f}), DelayTime::create(1.0f)));
    runTo(59);
    EXPECT_NE(node->getPosition(), Vec2(337.3f, -41.9f));
    runTo(60);
    EXPECT_EQ(node->getPosition(), Vec2(337.3f, -41.9f));  // exact, not within a rounding
}

TEST_F(SequenceTest, InstantChildrenFireExactlyAtTheirBoundary) {
    std::vector<std::string> seen;
    const auto note = [&](const char* what) {
        return CallFunc::create([&seen, what, this] {
            // The cast cuts off the fraction, so an x of 99.999 would be logged as 99 and fail.
            seen.push_back(std::string(what) + " @" + std::to_string(currentFrame()) +
                           " x=" + std::to_string(static_cast<int>(node->getPositionX())));
        });
    };
    // Frame 30 ends the first move, calls "mid", jumps to 500 and calls "jumped", in that order.
    // Each callback therefore sees the position its predecessor left.
    node->runAction(Sequence::create(note("begin"), MoveBy::create(0.5f, {100, 0}), note("mid"),
                                     MoveTo::create(0.0f, {500, 0}), note("jumped"),
                                     MoveBy::create(0.5f, {100, 0}), note("end")));
    runTo(29);
    EXPECT_EQ(seen, std::vector<std::string>{"begin @1 x=0"});
    runTo(30);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"begin @1 x=0", "mid @30 x=100", "jumped @30 x=500"}));
    runTo(60);
    EXPECT_EQ(seen.back(), "end @60 x=600");
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, TimeLeftOverByAChildGoesToTheNextInTheSameFrame) {
    // 0.11 s ends between frames 6 and 7: frame 7 already moves by the remaining 1/150 s.
    node->runAction(Sequence::create(DelayTime::create(0.11f), MoveBy::create(1.0f, {600, 0})));
    runTo(6);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    runTo(7);
    // 7/60 - 0.11 is 1/150 s, which at 600 units per second gives x = 4.
    EXPECT_NEAR(node->getPositionX(), 600.0f * (7.0f / 60.0f - 0.11f), 1e-3f);
}

TEST_F(SequenceTest, ZeroSecondActionsApplyOnTheFirstFrame) {
    node->runAction(Sequence::create(Hide::create(), Place::create({5, 6}),
                                     MoveTo::create(0.0f, {300, 400}), Show::create()));
    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(MoveTo::create(0.0f, {1, 2}));
    EXPECT_EQ(node->getPosition(), Vec2());  // nothing happens within runAction
    runTo(1);
    EXPECT_EQ(node->getPosition(), Vec2(300, 400));
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(other->getPosition(), Vec2(1, 2));
    // The counts are unsigned, so a sum of 0 means that both nodes are done.
    EXPECT_EQ(node->getNumberOfRunningActions() + other->getNumberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, ReverseAndCloneOfRelativeActions) {
    node->setPosition(40.0f, 50.0f);
    node->setRotation(30.0f);
    Sequence* there =
        Sequence::create(MoveBy::create(0.25f, {100, -20}), RotateBy::create(0.25f, 90.0f),
                         ScaleBy::create(0.25f, 2.0f));
    // The reverse and the clone are made before any child has run. Each leg takes 0.75 s, or 45
    // frames, so x goes 40, 140, 40, 140.
    node->runAction(Sequence::create(there, there->reverse(), there->clone()));
    struct Expect {
        int frame;
        float x, rotation, scale;
    };
    for (const Expect e :
         {Expect{45, 140, 120, 2}, Expect{90, 40, 30, 1}, Expect{135, 140, 120, 2}}) {
        runTo(e.frame);
        SCOPED_TRACE(e.frame);
        EXPECT_NEAR(node->getPositionX(), e.x, 1e-3f);
        EXPECT_NEAR(node->getRotation(), e.rotation, 1e-3f);
        EXPECT_NEAR(node->getScale(), e.scale, 1e-6f);
    }
}

}  // namespace
}  // namespace hearth::time_test
