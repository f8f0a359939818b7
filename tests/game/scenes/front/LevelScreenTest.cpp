#include "game/scenes/front/LevelScreen.h"

#include <algorithm>

#include "game/frame/helper_class.h"
#include "hearth/particles/ParticleSystem.h"
#include "hearth/scene/Scene.h"
#include "hearth/scene/Sprite.h"
#include "hearth/services/HostRegistry.h"
#include "hearth/services/UserDefault.h"
#include "tests/game/scenes/front/FrontSceneFixture.h"

namespace {

class LevelScreenTest : public FrontSceneTest {
protected:
    LevelScreen* open() {
        h.run(LevelScreen::createScene());
        return h.layer<LevelScreen>();
    }
    /// Opens the selection and waits until the conveyor has stopped and the guard is over.
    LevelScreen* openAndWaitOutTheGuard() {
        LevelScreen* scene = open();
        advanceTo(5.1);
        return scene;
    }
    bool stillHere() const {
        return h.sceneName() == "LevelScreen" &&
               dynamic_cast<hearth::TransitionScene*>(h.scene()) == nullptr;
    }
};

TEST_F(LevelScreenTest, OpeningMarksLevelOneAndMakesTheFirstAdRequestAfter0_7s) {
    open();
    EXPECT_EQ(hearth::UserDefault::getInstance()->getIntegerForKey("Level_1_open"), 1);
    EXPECT_TRUE(h.logContains("LEvel Screen1"));

    advanceTo(0.65);
    EXPECT_FALSE(isFullAdDisplay);
    EXPECT_TRUE(h.host().records().empty());
    advanceTo(0.75);
    EXPECT_TRUE(isFullAdDisplay);
    // No host ad network and no AdMob fill: every network is tried in turn.
    const auto& records = h.host().records();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().method, "showApplovinFullAd");
    EXPECT_EQ(CommanBridge::getInstance()->fullAdCounter, 8);
}

TEST_F(LevelScreenTest, ConveyorBringsEverythingOntoTheSqueezedScreen) {
    LevelScreen* scene = open();
    advanceTo(5.0);
    const hearth::Vec2 rest[] = {{260, 522}, {830, 522}, {260, 188}, {830, 188}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(scene->pizzas[i]->getPosition(), rest[i]);
        const hearth::Rect seen = seenBox(scene->pizzas[i]);
        EXPECT_GE(seen.getMinX(), 0);
        EXPECT_LE(seen.getMaxX(), 1024);
        EXPECT_GE(seen.getMinY(), 0);
        EXPECT_LE(seen.getMaxY(), 768);
    }
    // The home button sits at design x 0, which the squeeze shows at about 77.
    EXPECT_NEAR(h.centreOf(scene->home_button).x, 76.8, 0.5);
    // The stretched background and the belt surfaces, moved 712 to the left, still reach both
    // edges of the window.
    for (const hearth::Sprite* strip : {scene->bg, scene->belt_upper, scene->belt_lower}) {
        SCOPED_TRACE(strip->getImageFile());
        EXPECT_LE(seenBox(strip).getMinX(), 0);
        EXPECT_GE(seenBox(strip).getMaxX(), 1024);
    }
}

TEST_F(LevelScreenTest, PizzaTapsWaitForTheFiveSecondGuard) {
    LevelScreen* scene = open();
    advanceTo(4.9);
    tapNode(scene->pizzas[0]);
    EXPECT_EQ(which_pizza, 0);
    h.advance(0.1);
    tapNode(scene->pizzas[0]);
    EXPECT_EQ(which_pizza, 1);
}

class LevelScreenChoice : public LevelScreenTest, public ::testing::WithParamInterface<int> {};

TEST_P(LevelScreenChoice, StoresTheChoiceAndSlidesToPhaseOneHalfASecondLater) {
    const int chosen = GetParam();
    LevelScreen* scene = openAndWaitOutTheGuard();
    which_pizza = 3;  // an earlier visit's choice is overwritten
    hearth::Sprite* pizza = scene->pizzas[static_cast<std::size_t>(chosen - 1)];

    tapNode(pizza);
    EXPECT_EQ(which_pizza, chosen);
    EXPECT_EQ(scene->chosen_pizza, chosen);
    ASSERT_NE(help_level->burst_particle, nullptr);
    EXPECT_EQ(help_level->burst_particle->getPosition(), pizza->getPosition());

    // Touches are locked until the scene leaves: a second choice is lost.
    tapNode(scene->pizzas[static_cast<std::size_t>(chosen % 4)]);
    tapNode(scene->home_button);
    EXPECT_EQ(which_pizza, chosen);

    h.advance(0.35);
    EXPECT_TRUE(stillHere());
    h.advance(0.1);
    EXPECT_TRUE(isSlide("Phase_1"));
    EXPECT_EQ(which_pizza, chosen);
}

INSTANTIATE_TEST_SUITE_P(EachPizza, LevelScreenChoice, ::testing::Values(1, 2, 3, 4));

TEST_F(LevelScreenTest, HomeFadesToTheTitleAtOnce) {
    LevelScreen* scene = openAndWaitOutTheGuard();
    h.press(h.centreOf(scene->home_button));
    h.step();
    EXPECT_TRUE(isFade("Main_Scrren"));
    EXPECT_EQ(h.effectsPlayed().back(), "tap button.mp3");
}

TEST_F(LevelScreenTest, BackKeyFadesToTheTitle) {
    open();
    h.advance(1.0);
    h.key(hearth::KeyCode::Menu);
    h.step();
    EXPECT_TRUE(stillHere());
    h.key(hearth::KeyCode::Back);
    h.step();
    EXPECT_TRUE(isFade("Main_Scrren"));
}

TEST_F(LevelScreenTest, BackKeyJustAfterAChoiceStillLeadsToTheTitle) {
    LevelScreen* scene = openAndWaitOutTheGuard();
    tapNode(scene->pizzas[1]);
    h.advance(0.1);
    h.key(hearth::KeyCode::Back);
    h.advance(1.0);
    EXPECT_EQ(h.sceneName(), "Main_Scrren");
}

TEST_F(LevelScreenTest, RatePopupBlocksTapsAndTheBackKeyOnlyClosesIt) {
    // The popup's turn in the bridge's rotation comes with this scene's ad check.
    CommanBridge::getInstance()->fullAdCounter = 10;
    LevelScreen* scene = openAndWaitOutTheGuard();
    ASSERT_TRUE(isReviewRunning);
    ASSERT_NE(h.scene()->getChildByName("RatePopup"), nullptr);

    tapNode(scene->pizzas[1]);
    EXPECT_EQ(which_pizza, 0);

    h.key(hearth::KeyCode::Back);
    h.step();
    EXPECT_EQ(h.scene()->getChildByName("RatePopup"), nullptr);
    EXPECT_TRUE(stillHere());
    // The bridge clears the flag 0.3 s after closing; taps wait for it.
    tapNode(scene->pizzas[1]);
    EXPECT_EQ(which_pizza, 0);
    h.advance(0.3);
    EXPECT_FALSE(isReviewRunning);
    tapNode(scene->pizzas[1]);
    EXPECT_EQ(which_pizza, 2);
}

TEST_F(LevelScreenTest, TapsAreIgnoredWhileTheReviewFlagIsUp) {
    // The flag alone, without a popup on top that could swallow the tap itself.
    LevelScreen* scene = openAndWaitOutTheGuard();
    isReviewRunning = true;
    tapNode(scene->pizzas[0]);
    tapNode(scene->home_button);
    h.advance(1.0);
    EXPECT_EQ(which_pizza, 0);
    EXPECT_TRUE(stillHere());
}

}  // namespace
