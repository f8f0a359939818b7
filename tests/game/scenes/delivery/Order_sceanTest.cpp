/*
 * Runs the order scene on a test harness with simulated time and touches, and checks its layout,
 * its animations, its touch area and the slide to Last_scean. SetUp() opens the scene for order 1,
 * and tests that need another order or an unused scene call open() again. Touch positions are
 * written in the layer's units and turned into screen positions just before use, because the layer
 * is scaled to 0.85 in x. The hint hand and the burst are reached through the global help_order,
 * so the globals are reset both before a scene is built and when a test ends. Taking the order is
 * final for a scene: it locks touches for half a second and then leaves.
 */
#include "game/scenes/delivery/Order_scean.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/app/Globals.h"
#include "game/bridge/SettingPanel.h"
#include "game/frame/helper_class.h"
#include "hearth/director/Director.h"
#include "hearth/director/TransitionScene.h"
#include "hearth/input/EventListener.h"
#include "hearth/particles/ParticleSystem.h"
#include "hearth/scene/Sprite.h"
#include "hearth/testing/Harness.h"
#include "tests/game/scenes/SceneTestSupport.h"

namespace order_scean_test {

using hearth::Sprite;
using hearth::Vec2;
using hearth::testing::Harness;

/// The middle of the order area (618, 300, 150 x 150), in the layer's design units.
constexpr Vec2 kOrder{693, 375};

class Order_sceanTest : public ::testing::Test {
protected:
    // The globals must be written after the reset and before createScene(), since the house and
    // number pictures are chosen from check_order when the scene is built.
    void open(int order = 1) {
        resetGlobalsForTests();
        screenSize = {1024, 768};
        check_order = order;
        // A fresh scene each time; later ones simply replace the running one.
        if (h.scene() == nullptr)
            h.run(Order_scean::createScene());
        else
            h.director().replaceScene(Order_scean::createScene());
        h.step();
        // The step has already moved the clock on by one frame, so one frame is taken off to get
        // the moment the scene was put in place.
        opened = h.time() - Harness::kFrame;
        scene = h.layer<Order_scean>();
        ASSERT_NE(scene, nullptr);
    }
    // If the fatal check in open() fails here, gtest skips the test body, so the tests can use
    // scene without a null check of their own.
    void SetUp() override { open(); }
    // A destructor's body runs before the members are destroyed, so the globals are reset while h
    // still exists.
    ~Order_sceanTest() override { resetGlobalsForTests(); }

    /// Past the start-up guard (1.1 s) and the customer's walk (1.5 s).
    void settle() { h.advance(opened + 1.5 - h.time()); }

    /// Where a point of the (squeezed) layer is on screen.
    Vec2 onScreen(Vec2 layerPoint) const { return scene->convertToWorldSpace(layerPoint); }
    void tapAt(Vec2 layerPoint) { h.tap(onScreen(layerPoint)); }

    // A disabled listener is how the tests see the lock that follows a taken order.
    bool listening() const { return scene->touch_listener->isEnabled(); }
    // Whether the order was taken is read from the customer's picture, which changes in the same
    // touch.
    bool ordered() const { return scene->customer->getImageFile() == "Order_Main_Girl_2.png"; }

    Harness h{sceneAssets()};
    // Borrowed from the running scene and set again by open(); sprites fetched through the old
    // pointer must not be used after that.
    Order_scean* scene = nullptr;
    /// Game time at which the scene was opened.
    double opened = 0;
};

TEST_F(Order_sceanTest, StreetHouseAndCustomerAreLaidOutSqueezedButNotStretched) {
    EXPECT_TRUE(h.logContains("LEvel Screen1"));
    struct Placed {
        // A pointer to member lets one table name the sprites of whatever scene is open; it is
        // resolved below with scene->*p.sprite.
        Sprite* Order_scean::*sprite;
        const char* image;
        Vec2 at;
    };
    // Positions are in layer units just after opening: the customer's x of 1300 is where her walk
    // starts, not where she ends up.
    const Placed placed[] = {
        {&Order_scean::bg, "Order_bg.png", {512, 384}},
        {&Order_scean::girls_blink, "Order_EB_Bg_Girls.png", {524, 655}},
        {&Order_scean::house, "Order_house_1.png", {207, 421}},
        {&Order_scean::house_number, "Order_no_1.png", {199, 486}},
        {&Order_scean::customer, "Order_Main_Girl_1.png", {1300, 347}},
        {&Order_scean::customer_blink, "Order_EB.png", {232, 643}},
    };
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.image);
        const Sprite* sprite = scene->*p.sprite;
        EXPECT_EQ(sprite->getImageFile(), p.image);
        EXPECT_EQ(sprite->getPosition(), p.at);
        EXPECT_FLOAT_EQ(sprite->getScaleX(), 1.0f) << "nothing is stretched against the squeeze";
        EXPECT_FLOAT_EQ(sprite->getScaleY(), 1.0f);
        EXPECT_EQ(sprite->getLocalZOrder(), 0);
    }
    EXPECT_EQ(scene->customer_blink->getParent(), scene->customer);
    EXPECT_FLOAT_EQ(scene->getScaleX(), 0.85f);
    EXPECT_FLOAT_EQ(scene->getScaleY(), 1.0f);
    ASSERT_NE(scene->settings_panel, nullptr);
    EXPECT_EQ(scene->settings_panel->getPosition(), Vec2(-390, 210));
    EXPECT_EQ(scene->settings_panel->getLocalZOrder(), 1001);
    EXPECT_EQ(help_order->getParent(), scene);
    // The scene is left by taking the order, so it has no next button.
    EXPECT_EQ(scene->next_button, nullptr);
}

TEST_F(Order_sceanTest, HouseAndNumberFollowTheOrder) {
    for (int order = 1; order <= 4; ++order) {
        SCOPED_TRACE(order);
        // The pictures are fixed when the scene is built, so changing check_order on the open
        // scene would not do; each order gets its own scene.
        open(order);
        const std::string n = std::to_string(order);
        EXPECT_EQ(scene->house->getImageFile(), "Order_house_" + n + ".png");
        EXPECT_EQ(scene->house_number->getImageFile(), "Order_no_" + n + ".png");
        EXPECT_NE(h.find("Order_house_" + n + ".png"), nullptr) << "the picture is in the package";
    }
}

TEST_F(Order_sceanTest, CustomerWalksInBlinksAndTheHandShowsAfterTheGuard) {
    // advance() takes a duration, so subtracting h.time() turns a target time into the wait that
    // remains.
    h.advance(0.5 - h.time());
    EXPECT_NEAR(scene->customer->getPositionX(), 1300, 0.01) << "she waits half a second";
    h.advance(1.0 - h.time());
    // The walk lasts from 0.5 s to 1.5 s and goes from x 1300 to 852, so at 1.0 s she is at (1300
    // + 852) / 2 = 1076.
    EXPECT_NEAR(scene->customer->getPositionX(), 1076, 2.0) << "half way";
    EXPECT_FALSE(help_order->hint_hand->isVisible());
    h.advance(1.1 - h.time());
    EXPECT_TRUE(help_order->hint_hand->isVisible());
    EXPECT_NEAR(help_order->hint_hand->getPositionX(), 711, 0.01);
    EXPECT_FLOAT_EQ(help_order->hint_hand->getRotation(), 235);
    h.advance(1.5 - h.time());
    EXPECT_EQ(scene->customer->getPosition(), Vec2(852, 347));
    EXPECT_EQ(scene->customer->getNumberOfRunningActions(), 0u);

    // The eyes shut for 0.5 s of every 3.5 s; the hand slides between 450 and 410.
    float lowest = 1000, highest = 0;
    for (Sprite* blink : {scene->girls_blink, scene->customer_blink}) {
        SCOPED_TRACE(blink->getImageFile());
        EXPECT_FALSE(blink->isVisible()) << "eyes open again from 0.5 s";
    }
    // The second blink starts at 3.5 s and ends at 4.0 s, so 3.6 s falls inside it and 4.1 s just
    // after it.
    h.advance(3.6 - h.time());
    EXPECT_TRUE(scene->girls_blink->isVisible());
    EXPECT_TRUE(scene->customer_blink->isVisible());
    h.advance(4.1 - h.time());
    EXPECT_FALSE(scene->girls_blink->isVisible());
    EXPECT_FALSE(scene->customer_blink->isVisible());
    // Samples the hand on each frame to find both ends of its slide. The starting values 1000 and
    // 0 lie outside the range, so the first sample replaces both.
    for (int frame = 0; frame < 60; ++frame) {
        lowest = std::min(lowest, help_order->hint_hand->getPositionY());
        highest = std::max(highest, help_order->hint_hand->getPositionY());
        h.step();
    }
    EXPECT_NEAR(lowest, 410, 1.0);
    EXPECT_NEAR(highest, 450, 1.0);
}

TEST_F(Order_sceanTest, TouchOnTheOrderSpotTakesTheOrderAndLeavesHalfASecondLater) {
    settle();
    ASSERT_TRUE(help_order->hint_hand->isVisible());
    const double at = h.time();
    // Press and release are separate here, so the checks up to the next step see what the touch
    // itself did, before a frame has run.
    h.press(onScreen(kOrder));
    EXPECT_NEAR(scene->touch_point.x, kOrder.x, 0.01);
    EXPECT_NEAR(scene->touch_point.y, kOrder.y, 0.01);
    EXPECT_FALSE(help_order->hint_hand->isVisible());
    EXPECT_TRUE(ordered()) << "her picture changes at the touch";
    ASSERT_NE(help_order->burst_particle, nullptr);
    EXPECT_EQ(help_order->burst_particle->getPosition(), Vec2(766, 507));
    EXPECT_FALSE(listening());
    EXPECT_TRUE(scene->isScheduled("navigate_main"));
    EXPECT_TRUE(h.effectsPlayed(at).empty()) << "no tap sound, and the burst waits a frame";
    h.step();
    h.release(onScreen(kOrder));
    const std::vector<std::string> played = h.effectsPlayed(at);
    ASSERT_EQ(played.size(), 1u);
    // Either of two sounds may accompany the burst, so the test accepts both but demands exactly
    // one.
    EXPECT_TRUE(played[0] == "bigstars.mp3" || played[0] == "category_change3.mp3") << played[0];

    // Kept to compare addresses: if the second tap got through, a new burst would take this one's
    // place.
    const hearth::ParticleSystem* burst = help_order->burst_particle;
    h.tap(onScreen(kOrder));  // lost under the lock
    EXPECT_EQ(help_order->burst_particle, burst);
    EXPECT_EQ(h.effectsPlayed(at).size(), 1u);

    // Stops one frame short of the half second, so that the lock's end is pinned to a single
    // frame.
    h.advance(at + 0.5 - Harness::kFrame - h.time());
    EXPECT_FALSE(listening());
    h.step();
    EXPECT_TRUE(listening());
    // Touches are enabled again one frame before the slide begins, so at this point the order
    // scene is still the running one.
    EXPECT_EQ(h.sceneName(), "Order_scean");
    h.step();
    EXPECT_NE(dynamic_cast<hearth::TransitionSlideInT*>(h.scene()), nullptr);
    EXPECT_EQ(h.sceneName(), "Last_scean");
    h.advance(0.6);
    EXPECT_EQ(dynamic_cast<hearth::TransitionScene*>(h.scene()), nullptr);
    EXPECT_EQ(h.sceneName(), "Last_scean");
}

TEST_F(Order_sceanTest, TouchesBeforeTheGuardEndsOrOutsideTheOrderAreaDoNothing) {
    // The guard: the order spot cannot be taken before 1.1 s.
    h.advance(1.0);
    // At 1.0 s the guard has a tenth of a second left, so the tap reaches the listener but takes
    // nothing.
    tapAt(kOrder);
    EXPECT_FALSE(ordered());
    EXPECT_TRUE(listening());
    EXPECT_NEAR(scene->touch_point.x, kOrder.x, 0.01) << "the point is kept even while guarded";
    settle();

    struct Spot {
        Vec2 at;
        bool takes;
    };
    // Round the area (x 618 to 768, y 300 to 450): one unit outside each edge, then just inside
    // two corners (the squeeze's round trip makes the exact edge a matter of rounding).
    const Spot spots[] = {
        {{617, 375}, false},
        {{769, 375}, false},
        {{693, 299}, false},
        {{693, 451}, false},
        {{852, 347}, false},  // the customer: the area does not follow
                              // her
        {{207, 421}, false},  // the house
        {{618.1f, 300.1f}, true},
        {{767.9f, 449.9f}, true},
    };
    for (const Spot& spot : spots) {
        SCOPED_TRACE(testing::Message() << spot.at.x << ", " << spot.at.y);
        // A taken order locks the scene and leaves it, so each spot is tried in a scene of its
        // own, after the guard.
        open();
        settle();
        const double at = h.time();
        tapAt(spot.at);
        EXPECT_EQ(ordered(), spot.takes);
        EXPECT_EQ(listening(), !spot.takes);
        EXPECT_EQ(help_order->hint_hand->isVisible(), !spot.takes);
        if (!spot.takes) {
            EXPECT_TRUE(h.effectsPlayed(at).empty());
            EXPECT_EQ(help_order->burst_particle, nullptr);
        }
    }
}

TEST_F(Order_sceanTest, OnlyTheLastOfSeveralTouchesCounts) {
    settle();
    // The order spot comes first and a point outside the area last; the last one decides, so
    // nothing is taken.
    h.pressMany({0, 1}, {onScreen(kOrder), onScreen({900, 600})});
    h.step();
    h.releaseMany({0, 1}, {onScreen(kOrder), onScreen({900, 600})});
    EXPECT_FALSE(ordered());

    // The same scene serves for the reversed order, since the first pair left the order untaken.
    h.pressMany({0, 1}, {onScreen({900, 600}), onScreen(kOrder)});
    EXPECT_TRUE(ordered());
}

TEST_F(Order_sceanTest, WholeSceneForAMinuteLogsNoWarning) {
    settle();
    tapAt(kOrder);
    // Half a second is the delay before leaving, so the quiet minute covers the slide and
    // Last_scean rather than the order scene.
    h.advance(0.5);
    EXPECT_EQ(h.sceneName(), "Last_scean");
    expectQuietMinute(h);
}

}  // namespace order_scean_test
