/*
 * Tests the helper layer that shows rewards and hints: two kinds of particle burst with sounds, a
 * hand that moves along a path, and scale pulses for any sprite. The fixture puts one helper in a
 * running scene, with its hint hand prepared. Bursts and hints start after a delay, and a new call
 * replaces the one still pending, so the tests step the clock up to the due frame and look on both
 * sides of it.
 */
#include "game/frame/helper_class.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "game/app/Globals.h"
#include "hearth/particles/ParticleSystem.h"
#include "hearth/scene/Scene.h"
#include "hearth/scene/Sprite.h"
#include "hearth/testing/Harness.h"
#include "hearth/time/MoveActions.h"

namespace {

using hearth::Vec2;
using hearth::testing::Harness;

class HelperTest : public ::testing::Test {
protected:
    HelperTest() {
        resetGlobalsForTests();
        // Set before the helper is made and after the globals are reset. The full-screen burst is
        // later expected at (512, 384), the middle of this size.
        screenSize = {1024, 768};
        hearth::Scene* scene = hearth::Scene::create();
        helper = helper_class::create();
        scene->addChild(helper, 101);
        helper->Hint_main();
        h.run(scene);
    }
    ~HelperTest() override { resetGlobalsForTests(); }

    Harness h{[] {
        hearth::testing::HarnessOptions options;
        options.searchPaths = {CRUSTWICK_ASSETS_DIR};
        return options;
    }()};
    helper_class* helper = nullptr;
};

// Gives both kinds of burst one shape, so the same test can run on each. The call returns the
// system it has just made, and the set holds the sounds of which one may be heard.
struct BurstKind {
    const char* name;
    std::function<hearth::ParticleSystem*(helper_class*, Vec2)> call;
    std::set<std::string> sounds;
};

class HelperBurst : public HelperTest, public ::testing::WithParamInterface<BurstKind> {};

// The first burst would be due at 1.0 s. The second, asked for at 0.2 s, is due at 1.2 s. Silence
// one frame before 1.2 s shows that the first was cancelled and not merely joined by the second.
TEST_P(HelperBurst, ALaterCallReplacesThePendingOne) {
    const BurstKind& kind = GetParam();
    const double start = h.time();
    hearth::ParticleSystem* first = kind.call(helper, {100, 100});
    EXPECT_FALSE(first->isActive());
    h.advance(0.2);
    hearth::ParticleSystem* second = kind.call(helper, {300, 400});

    h.advance(1.0 - Harness::kFrame);
    EXPECT_TRUE(h.effectsPlayed().empty());
    EXPECT_FALSE(second->isActive());
    h.step();
    EXPECT_NEAR(h.time() - start, 1.2, 1e-6);
    const auto played = h.effectsPlayed();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(kind.sounds.count(played[0])) << played[0];
    EXPECT_TRUE(second->isActive());
    EXPECT_FALSE(first->isActive()) << "the replaced burst must never emit";

    // Waits well beyond both due times, so a late second sound would be caught.
    h.advance(2.0);
    EXPECT_EQ(h.effectsPlayed().size(), 1u);
    // The replaced system is not removed from the helper, which is also why the test can still
    // read it through the old pointer.
    EXPECT_EQ(first->getParent(), helper) << "earlier systems stay children of the helper";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HelperBurst,
    ::testing::Values(BurstKind{"Reward",
                                [](helper_class* helper, Vec2 p) {
                                    helper->parti_main(p, 1.0f);
                                    EXPECT_EQ(helper->burst_particle->getPosition(), p);
                                    return helper->burst_particle;
                                },
                                {"category_change3.mp3", "bigstars.mp3"}},
                      BurstKind{"Full",
                                [](helper_class* helper, Vec2) {
                                    // This kind takes no point and sits in the middle of the
                                    // screen, so the test's point is ignored.
                                    helper->parti_full_main(1.0f);
                                    EXPECT_EQ(helper->full_particle->getPosition(), Vec2(512, 384));
                                    return helper->full_particle;
                                },
                                {"cheer.mp3"}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(HelperTest, TheHintHandIsDrawnAboveBothBursts) {
    helper->parti_main(Vec2(300, 300), 0.0f);
    helper->parti_full_main(0.0f);
    h.step();
    const int hand = helper->hint_hand->getLocalZOrder();
    EXPECT_GT(hand, helper->burst_particle->getLocalZOrder());
    EXPECT_GT(hand, helper->full_particle->getLocalZOrder());
    // All three are the helper's own children, so the order of z decides the drawing order.
    EXPECT_EQ(helper->hint_hand->getParent(), helper);
    EXPECT_EQ(helper->burst_particle->getParent(), helper);
    EXPECT_EQ(helper->full_particle->getParent(), helper);
}

// Even a delay of zero goes through the clock: nothing is heard inside the call itself, only after
// a step.
TEST_F(HelperTest, BurstWithNoDelayComesOnTheNextFrame) {
    helper->parti_main({10, 10}, 0.0f);
    EXPECT_TRUE(h.effectsPlayed().empty());
    h.step();
    EXPECT_EQ(h.effectsPlayed().size(), 1u);
}

TEST_F(HelperTest, HintRestartStopsTheOldPathAndHidesUntilTheNewDelay) {
    hearth::Sprite* hand = helper->hint_hand;
    // The arguments are the travel time, the start and end points, the delay before the hand
    // shows, and its rotation.
    helper->one_way_hint(0.5f, 100, 100, 100, 200, 1.0f, 235);
    h.advance(1.0 - Harness::kFrame);
    EXPECT_FALSE(hand->isVisible());
    h.step();
    EXPECT_TRUE(hand->isVisible());
    EXPECT_FLOAT_EQ(hand->getRotation(), 235);

    helper->one_way_hint(0.5f, 600, 300, 700, 300, 0.5f, 90);
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), Vec2(600, 300));
    EXPECT_FLOAT_EQ(hand->getRotation(), 90);
    // The two actions left are the new hint's own; any more would mean that the old path is still
    // running.
    EXPECT_EQ(hand->getNumberOfRunningActions(), 2u) << "the old path must be stopped";
    // The path starts at once while the hand is still hidden, side by side with the delay. With
    // 0.5 s for both, the hand appears when it has already reached x = 700, and half a second
    // later it is at 600 again.
    h.advance(0.5);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_NEAR(hand->getPositionX(), 700, 1e-3);
    EXPECT_NEAR(hand->getPositionY(), 300, 1e-3);
    h.advance(0.5);
    EXPECT_NEAR(hand->getPositionX(), 600, 1e-3);

    helper->hide_hint();
    EXPECT_FALSE(hand->isVisible());
    // Hiding also stops the path and any pending delay, which could otherwise show the hand again.
    EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);
}

TEST_F(HelperTest, PulsesCancelEveryOtherAction) {
    hearth::Sprite* item = hearth::Sprite::create();
    helper->addChild(item);
    item->runAction(hearth::MoveBy::create(1.0f, {100, 0}));
    h.advance(0.5);
    // Halfway through the one-second move. The position must stay here, which proves that the
    // pulse ended the move instead of running beside it.
    const Vec2 stoppedAt = item->getPosition();

    // Shrinks to 0.9 in 0.3 s and is back at 1.0 after 0.6 s, with no action left over.
    helper_class::Scale_in_out_once(item);
    h.advance(0.3);
    EXPECT_FLOAT_EQ(item->getScaleX(), 0.9f);
    h.advance(0.3);
    EXPECT_FLOAT_EQ(item->getScaleY(), 1.0f);
    EXPECT_EQ(item->getPosition(), stoppedAt);
    EXPECT_EQ(item->getNumberOfRunningActions(), 0u);

    helper_class::Scale_in_out(item);
    h.advance(8.0);
    EXPECT_EQ(item->getNumberOfRunningActions(), 1u) << "the pulse runs forever";
    helper_class::Tap_sound();
    // The one sound comes from Tap_sound(), so both pulses are silent.
    EXPECT_EQ(h.effectsPlayed(), std::vector<std::string>{"tap button.mp3"});
}

}  // namespace
