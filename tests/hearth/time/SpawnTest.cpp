/*
 * Runs actions side by side on one node and checks when each child starts and stops. Probes write
 * these moments to a log with their frame. The group lasts as long as its longest child, and
 * shorter ones end on their own time.
 */
#include "hearth/time/Spawn.h"

#include <gtest/gtest.h>

#include "hearth/time/DelayTime.h"
#include "hearth/time/FadeActions.h"
#include "hearth/time/InstantActions.h"
#include "hearth/time/MoveActions.h"
#include "hearth/time/Sequence.h"
#include "tests/hearth/time/ActionTestSupport.h"

namespace hearth::time_test {
namespace {

using SpawnTest = ActionTest;

TEST_F(SpawnTest, ChildrenStartTogetherAndTheLongestSetsTheEnd) {
    std::vector<std::string> log;
    Spawn* spawn =
        Spawn::create(MoveBy::create(1.0f, {120, 0}), Probe::create(0.25f, &log, "short"),
                      FadeOut::create(0.5f), Hide::create());
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1.0f);
    bool after = false;
    node->runAction(Sequence::create(spawn, CallFunc::create([&] { after = true; })));

    runTo(1);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(log, std::vector<std::string>{"short start 1"});
    runTo(30);
    // The short probe stops after 0.25 s, on frame 15, without waiting for the group.
    EXPECT_EQ(log, (std::vector<std::string>{"short start 1", "short stop 15"}));
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60.0f);
    runTo(59);
    EXPECT_FALSE(after);
    runTo(60);
    EXPECT_TRUE(after);
    EXPECT_EQ(node->getPositionX(), 120.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(SpawnTest, StoppingTheSpawnStopsOnlyTheChildrenStillRunning) {
    std::vector<std::string> log;
    node->runAction(
        Spawn::create(Probe::create(0.25f, &log, "short"), Probe::create(1.0f, &log, "long")));
    runTo(30);
    node->stopAllActions();
    // Run directly, the children start within runAction, on frame 0; inside the sequence above
    // they started on frame 1. The short probe has finished by itself and must not log a second
    // stop.
    EXPECT_EQ(log, (std::vector<std::string>{"short start 0", "long start 0", "short stop 15",
                                             "long stop 30"}));
}

}  // namespace
}  // namespace hearth::time_test
