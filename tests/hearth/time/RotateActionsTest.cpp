#include "hearth/time/RotateActions.h"

#include <gtest/gtest.h>

#include "tests/hearth/time/ActionTestSupport.h"

namespace hearth::time_test {
namespace {

using RotateActionsTest = ActionTest;

TEST_F(RotateActionsTest, RotateToTurnsTheShorterWayAndEndsOnTheAngleGiven) {
    struct Case {
        float from, to;
        float midway;  // after half of the 1 s turn
    };
    const Case cases[] = {
        {350, 10, 360},                              // +20 through 0, not -340
        {10, 350, 0},                                // -20
        {0, 270, -45},                               // -90
        {720, 10, 725},                              // whole turns in the start angle do not count
        {-10, 0, -5},   {0, 10, 5}, {30, -330, 30},  // the same angle: no turn at all
        {0, 180, 90},                                // half a turn: the direction of the difference
        {90, -90, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        Node* n = Node::create();
        scene->addChild(n);
        n->setRotation(c.from);
        n->runAction(RotateTo::create(1.0f, c.to));
        harness.step(30);
        EXPECT_NEAR(n->getRotation(), c.midway, 1e-3f);
        harness.step(30);
        EXPECT_EQ(n->getRotation(), c.to);
    }
}

TEST_F(RotateActionsTest, RotateByTurnsByTheAngleFromWhereItStarts) {
    node->setRotation(350.0f);
    node->runAction(RotateBy::create(0.5f, -400.0f));
    harness.step(30);
    EXPECT_FLOAT_EQ(node->getRotation(), -50.0f);
}

}  // namespace
}  // namespace hearth::time_test
