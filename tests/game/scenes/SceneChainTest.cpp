#include "game/app/SceneChain.h"

#include "game/app/GameApplication.h"
#include "game/app/NativeEntry.h"
#include "game/scenes/front/LevelScreen.h"
#include "game/scenes/front/Main_Scrren.h"
#include "game/scenes/front/SplashScreen.h"
#include "hearth/scene/Scene.h"
#include "tests/game/scenes/front/FrontSceneFixture.h"

namespace {

class SceneChainTest : public FrontSceneTest {
protected:
    void TearDown() override {
        releaseCrustwickApplication();
        FrontSceneTest::TearDown();
    }
};

TEST_F(SceneChainTest, TheLaunchedApplicationOpensOnTheSplashAndTheOverlayLeadsToTheSelection) {
    crustwick_main();
    ASSERT_TRUE(crustwickApplication()->applicationDidFinishLaunching());
    EXPECT_EQ(h.sceneName(), "SplashScreen");
    h.advance(2.6);
    EXPECT_EQ(h.sceneName(), "Main_Scrren");

    hearth::Scene* selection = createScene(SceneId::LevelScreen);
    ASSERT_NE(selection, nullptr);
    ASSERT_EQ(selection->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<LevelScreen*>(selection->getChildren().front()), nullptr);
}

// Thirty seconds of each scene left alone: every loop, schedule and asset is exercised, and
// nothing may log a problem.
struct SmokeCase {
    const char* name;
    hearth::Scene* (*create)();
    const char* sceneAfter;
};

class FrontEndSmoke : public FrontSceneTest, public ::testing::WithParamInterface<SmokeCase> {};

TEST_P(FrontEndSmoke, RunsThirtySecondsWithoutAWarning) {
    const SmokeCase c = GetParam();
    h.run(c.create());
    h.advance(30.0);
    EXPECT_EQ(h.sceneName(), c.sceneAfter);
    for (const hearth::LogEntry& e : h.log()) {
        if (e.level == hearth::LogLevel::Warning || e.level == hearth::LogLevel::Error)
            ADD_FAILURE() << e.line;
    }
    EXPECT_EQ(hearth::Log::problemCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, FrontEndSmoke,
    ::testing::Values(SmokeCase{"SplashScreen", &SplashScreen::createScene, "Main_Scrren"},
                      SmokeCase{"Main_Scrren", &Main_Scrren::createScene, "Main_Scrren"},
                      SmokeCase{"LevelScreen", &LevelScreen::createScene, "LevelScreen"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
