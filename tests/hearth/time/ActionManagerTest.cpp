/*
 * Checks when actions start, step, finish and get stopped, and what happens when callbacks change
 * the node or its actions in the middle of a frame. The fixture supplies a running scene with one
 * node, and runTo() advances to an absolute frame number. Frames last 1/60 s, so 0.5 s ends in
 * frame 30 and 1 s in frame 60. Probe actions write their starts and stops with frame numbers to a
 * log wherever the order of events matters.
 */
#include "hearth/time/ActionManager.h"

#include <gtest/gtest.h>

#include "hearth/director/Director.h"
#include "hearth/time/DelayTime.h"
#include "hearth/time/InstantActions.h"
#include "hearth/time/MoveActions.h"
#include "hearth/time/Sequence.h"
#include "tests/hearth/time/ActionTestSupport.h"

namespace hearth::time_test {
namespace {

using ActionManagerTest = ActionTest;

TEST_F(ActionManagerTest, FinishedActionNoLongerCountsInTheFrameItFinishes) {
    node->runAction(DelayTime::create(0.5f));
    Action* move = node->runAction(MoveTo::create(1.0f, {100, 0}));
    move->setTag(7);
    // Timers run after the actions of the frame: they see the count of that frame.
    std::vector<std::size_t> seen;
    // Fires in frames 30 and 60. The delay ends in frame 30 and the move in frame 60, so the timer
    // sees 1 and then 0, without the finished action lingering for a frame.
    node->schedule([&](float) { seen.push_back(node->getNumberOfRunningActions()); }, 0.5f, 1, 0.5f,
                   "count");
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);

    runTo(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    runTo(30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node->getActionByTag(7), move);
    runTo(60);
    EXPECT_EQ(seen, (std::vector<std::size_t>{1, 0}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
}

// Actions are grouped by target, and targets take their turn in the order they first got an
// action. That is why "d", added after "other", still runs before it.
TEST_F(ActionManagerTest, ActionsOfATargetRunInTheOrderTheyWereAdded) {
    std::vector<std::string> order;
    Node* other = Node::create();
    scene->addChild(other);
    for (const char* name : {"a", "b", "c"}) {
        node->runAction(CallFunc::create([&order, name] { order.push_back(name); }));
    }
    other->runAction(CallFunc::create([&] { order.push_back("other"); }));
    node->runAction(CallFunc::create([&] { order.push_back("d"); }));
    runTo(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "d", "other"}));
}

// Stopping everything also ends the sequence that is executing the call, so its next instant
// action must not run even though it is due in the same frame.
TEST_F(ActionManagerTest, StopAllActionsFromInsideACallFuncOfTheNodesOwnSequence) {
    bool after = false;
    node->runAction(MoveBy::create(2.0f, {120, 0}));
    node->runAction(Sequence::create(DelayTime::create(0.5f),
                                     CallFunc::create([&] { node->stopAllActions(); }),
                                     CallFunc::create([&] { after = true; })));
    runTo(30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    runTo(90);
    EXPECT_FALSE(after);
    // 120 units in 2 s is 60 a second, so 30 after half a second. The move was added first and had
    // already taken its step in frame 30 when the callback stopped it.
    EXPECT_FLOAT_EQ(node->getPositionX(), 30.0f);  // the move stopped where it was at 0.5 s
}

// Both nodes vanish in frame 15 while their own sequences are being stepped, so the manager has to
// cope with a target that is freed under it. Later steps of those sequences must not run, and the
// survivor must go on undisturbed. From then on the fixture's node pointer is dangling and must
// not be used.
TEST_F(ActionManagerTest, TargetMayBeRemovedAndReleasedByItsOwnCallback) {
    // The scene holds the only reference: removing the node with cleanup frees it.
    Node* other = Node::create();
    scene->addChild(other);
    bool reachedAfterRemoval = false;
    node->runAction(Sequence::create(DelayTime::create(0.25f), RemoveSelf::create(),
                                     CallFunc::create([&] { reachedAfterRemoval = true; })));
    node->runAction(MoveBy::create(1.0f, {10, 0}));
    other->runAction(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] {
                                          other->removeFromParent();
                                      }),  // removes itself too
                                      CallFunc::create([&] { reachedAfterRemoval = true; })));
    Node* survivor = Node::create();
    scene->addChild(survivor);
    survivor->runAction(MoveBy::create(0.5f, {50, 0}));

    runTo(15);
    // Only the survivor is left.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    runTo(30);
    EXPECT_FALSE(reachedAfterRemoval);
    EXPECT_FLOAT_EQ(survivor->getPositionX(), 50.0f);
}

// Time spent outside the scene does not count toward an action. The move covers 50 units in frames
// 61 to 75, waits while the node is out, and covers the other 50 in frames 121 to 135.
TEST_F(ActionManagerTest, NodeOutsideTheSceneKeepsItsActionsWaitingUntilItEnters) {
    Node* waiting = Node::create();
    waiting->retain();  // nothing else owns it until it is added
    waiting->runAction(MoveBy::create(0.5f, {100, 0}));
    runTo(60);
    EXPECT_EQ(waiting->getPositionX(), 0.0f);
    EXPECT_EQ(waiting->getNumberOfRunningActions(), 1u);

    scene->addChild(waiting);
    runTo(75);
    EXPECT_FLOAT_EQ(waiting->getPositionX(), 50.0f);

    waiting->removeFromParent(false);  // leaves without cleanup: paused, kept
    runTo(120);
    EXPECT_FLOAT_EQ(waiting->getPositionX(), 50.0f);
    scene->addChild(waiting);
    // The scene owns the node again, so the reference taken at the top can go. Releasing it before
    // the node was added back would have freed it.
    waiting->release();
    runTo(135);
    EXPECT_FLOAT_EQ(waiting->getPositionX(), 100.0f);
}

// The outer callback fires in frame 30, and the new sequence first steps in frame 31. Its 30
// frames therefore end in frame 60; a step already taken in frame 30 would make it 59.
TEST_F(ActionManagerTest, ActionRunFromACallbackTakesItsFirstStepNextFrame) {
    int firedAt = 0;
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] {
                                         node->runAction(Sequence::create(
                                             DelayTime::create(0.5f),
                                             CallFunc::create([&] { firedAt = currentFrame(); })));
                                     })));
    runTo(61);
    EXPECT_EQ(firedAt, 60);
}

// The shape of a sound that plays while its action runs: started when reached, stopped when
// it ends, when the sequence moves on, or when the node's actions are stopped.
TEST_F(ActionManagerTest, CustomIntervalActionIsStartedWhenReachedAndStoppedOnEveryEnd) {
    std::vector<std::string> log;
    Node* stopped = Node::create();
    Node* neverReached = Node::create();
    scene->addChild(stopped);
    scene->addChild(neverReached);

    // Reached at 7.5 s, frame 450, and finished 2 s later in frame 570.
    node->runAction(Sequence::create(DelayTime::create(7.5f), Probe::create(2.0f, &log, "full")));
    stopped->runAction(Sequence::create(DelayTime::create(0.5f), Probe::create(2.0f, &log, "cut")));
    neverReached->runAction(
        Sequence::create(DelayTime::create(1.0f), Probe::create(2.0f, &log, "never")));

    runTo(45);
    // Comes 15 frames before the probe is due, so "never" must leave neither a start nor a stop in
    // the log.
    neverReached->stopAllActions();
    runTo(60);
    stopped->stopAllActions();
    runTo(600);
    EXPECT_EQ(log, (std::vector<std::string>{"cut start 30", "cut stop 60", "full start 450",
                                             "full stop 570"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, CleanupEndsTheActionsOfTheWholeSubtree) {
    std::vector<std::string> log;
    Node* child = Node::create();
    node->addChild(child);
    node->runAction(Probe::create(1.0f, &log, "parent"));
    child->runAction(Probe::create(1.0f, &log, "child"));
    runTo(10);
    // Removal cleans up by default, and that reaches the child's actions too, parent first. The
    // starts are logged with frame 0 because runAction() starts an action at once, before any
    // frame has run.
    node->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"parent start 0", "child start 0", "parent stop 10",
                                             "child stop 10"}));
}

}  // namespace
}  // namespace hearth::time_test
