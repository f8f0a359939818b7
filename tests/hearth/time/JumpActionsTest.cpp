#include "hearth/time/JumpActions.h"

#include <gtest/gtest.h>

#include "tests/hearth/time/ActionTestSupport.h"

namespace hearth::time_test {
namespace {

using JumpActionsTest = ActionTest;

TEST_F(JumpActionsTest, HopsArcOverTheStraightLine) {
    struct Expect {
        int frame;
        float lift;  // above the straight line from start to end
    };
    // Two hops of 0.5 s: the top of each at a quarter and three quarters, ground in between.
    for (const Expect e : {Expect{15, 60}, Expect{20, 53.33f}, Expect{30, 0}, Expect{45, 60}}) {
        Node* n = Node::create();
        scene->addChild(n);
        n->setPosition(100.0f, 50.0f);
        n->runAction(JumpBy::create(1.0f, {300, 30}, 60.0f, 2));
        harness.step(e.frame);
        const float t = static_cast<float>(e.frame) / 60.0f;
        EXPECT_NEAR(n->getPositionX(), 100.0f + 300.0f * t, 1e-3f) << e.frame;
        EXPECT_NEAR(n->getPositionY(), 50.0f + 30.0f * t + e.lift, 1e-2f) << e.frame;
        n->removeFromParent();
    }
}

TEST_F(JumpActionsTest, JumpToLandsExactlyOnItsPoint) {
    node->setPosition(100.0f, 50.0f);
    node->runAction(JumpTo::create(1.0f, {400.3f, 80.7f}, 60.0f, 3));
    runTo(59);
    EXPECT_NE(node->getPosition(), Vec2(400.3f, 80.7f));
    runTo(60);
    EXPECT_EQ(node->getPosition(), Vec2(400.3f, 80.7f));
}

}  // namespace
}  // namespace hearth::time_test
