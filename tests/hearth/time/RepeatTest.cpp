/*
 * Runs finite and endless repeats on the fixture's node and checks on which frames each round
 * begins and ends. Frames last 1/60 s and runTo takes a frame number counted from the start of the
 * test, so the expected frames in a test must rise. The running action count tells a finished
 * repeat from one that goes on.
 */
#include "hearth/time/Repeat.h"

#include <gtest/gtest.h>

#include "hearth/time/DelayTime.h"
#include "hearth/time/InstantActions.h"
#include "hearth/time/MoveActions.h"
#include "hearth/time/RotateActions.h"
#include "hearth/time/Sequence.h"
#include "tests/hearth/time/ActionTestSupport.h"

namespace hearth::time_test {
namespace {

using RepeatTest = ActionTest;

TEST_F(RepeatTest, RepeatRunsTheActionBackToBackAndThenFinishes) {
    std::vector<int> rounds;
    node->runAction(Repeat::create(
        Sequence::create(MoveBy::create(0.5f, {10, 0}),
                         CallFunc::create([&] { rounds.push_back(currentFrame()); })),
        3));
    runTo(89);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    runTo(90);
    // Each round lasts 30 frames and the next starts where it ended. A frame lost between rounds
    // would show up as 30, 61, 92.
    EXPECT_EQ(rounds, (std::vector<int>{30, 60, 90}));
    EXPECT_FLOAT_EQ(node->getPositionX(), 30.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(RepeatTest, RepeatOfAnInstantActionRunsAllItsRoundsAtOnce) {
    int calls = 0;
    // A round without duration uses up no time, so all four fit into frame 1.
    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 4));
    runTo(1);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(RepeatTest, ForeverBlinksOnItsBoundariesAndNeverFinishes) {
    // Shown for 0.5 s, hidden for 2 s, over and over.
    node->setVisible(false);
    node->runAction(RepeatForever::create(Sequence::create(
        Show::create(), DelayTime::create(0.5f), Hide::create(), DelayTime::create(2.0f))));
    struct Expect {
        int frame;
        bool visible;
    };
    // One cycle is 2.5 s, or 150 frames. Frame 6000 is the start of cycle 41 and must still hit
    // the boundary, so errors may not add up over 40 cycles.
    for (const Expect e : {Expect{1, true}, Expect{29, true}, Expect{30, false}, Expect{149, false},
                           Expect{150, true}, Expect{180, false}, Expect{300, true},
                           Expect{6000, true}, Expect{6030, false}}) {
        runTo(e.frame);
        EXPECT_EQ(node->isVisible(), e.visible) << "frame " << e.frame;
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(RepeatTest, ForeverLoopWithAZeroSecondJumpBack) {
    // A ride across the screen that jumps back to the start in the frame it arrives.
    node->setPosition(-1300.0f, 0.0f);
    node->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(20.0f, {1300, 0}), MoveTo::create(0.0f, {-1300, 0}))));
    runTo(600);
    EXPECT_NEAR(node->getPositionX(), 0.0f, 1e-3f);
    runTo(1200);  // arrived and already back, plus the frame's leftover microsecond
    EXPECT_NEAR(node->getPositionX(), -1300.0f, 1e-3f);
    runTo(1800);
    EXPECT_NEAR(node->getPositionX(), 0.0f, 1e-3f);
}

TEST_F(RepeatTest, ForeverTurnsByWholeRoundsWithoutDrift) {
    node->runAction(RepeatForever::create(RotateBy::create(4.0f, 360.0f)));
    runTo(240 * 10);
    // Ten turns of 240 frames add up to 3600 degrees; the angle is not wrapped back into one turn.
    EXPECT_NEAR(node->getRotation(), 3600.0f, 1e-2f);
}

}  // namespace
}  // namespace hearth::time_test
