/*
 * Checks that the splash picture fills the design area and that the splash starts the ads and then
 * hands over to the title. The timing test steps single frames around the 2.5 s mark, because the
 * ad calls and the scene change fall on consecutive frames.
 */
#include "game/scenes/front/SplashScreen.h"

#include "game/scenes/front/Main_Scrren.h"
#include "hearth/scene/Scene.h"
#include "tests/game/scenes/front/FrontSceneFixture.h"

namespace {

class SplashScreenTest : public FrontSceneTest {};

TEST_F(SplashScreenTest, PictureCoversTheDesignArea) {
    h.run(SplashScreen::createScene());
    const hearth::Node* picture = h.find("Default1.png");
    ASSERT_NE(picture, nullptr);
    const hearth::Rect box = picture->getBoundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 0);
    EXPECT_FLOAT_EQ(box.origin.y, 0);
    EXPECT_FLOAT_EQ(box.size.width, 1024);
    EXPECT_FLOAT_EQ(box.size.height, 768);
}

TEST_F(SplashScreenTest, StartsAdMobAndGivesWayToTheTitleDirectlyAfter2_5s) {
    h.run(SplashScreen::createScene());
    // Stops one frame short of 2.5 s, where nothing may have happened yet.
    h.advance(2.5 - hearth::testing::Harness::kFrame);
    EXPECT_EQ(h.sceneName(), "SplashScreen");
    EXPECT_TRUE(admob.calls.empty());

    h.step();
    // initSDKBox, then loadSDKBox: the bridge listens, then both placements are cached.
    EXPECT_EQ(admob.calls,
              (std::vector<std::string>{"init", "setListener", "cache gameover", "cache home"}));
    EXPECT_EQ(admob.listener, CommanBridge::getInstance());

    // The new scene is in place one frame after the ad calls.
    h.step();
    EXPECT_EQ(h.sceneName(), "Main_Scrren");
    EXPECT_EQ(dynamic_cast<hearth::TransitionScene*>(h.scene()), nullptr) << "no transition";
    EXPECT_NE(h.layer<Main_Scrren>(), nullptr);
}

}  // namespace
