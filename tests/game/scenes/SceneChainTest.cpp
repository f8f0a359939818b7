#include "game/app/SceneChain.h"

#include "game/app/GameApplication.h"
#include "game/app/NativeEntry.h"
#include "game/frame/SceneFrame.h"
#include "game/scenes/front/LevelScreen.h"
#include "game/scenes/front/Main_Scrren.h"
#include "game/scenes/front/SplashScreen.h"
#include "hearth/scene/Scene.h"
#include "tests/game/scenes/SceneTestSupport.h"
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

namespace {

// Every framed play scene's edges, walked the way the player walks them: the back key after the
// start-up guard, the next button once shown, and a quiet minute that leaves the scene where it
// is. The expected names are the chain's as the game's design tables give it, written out here
// rather than read from the chain.
struct EdgeCase {
    SceneId scene;
    const char* name;
    const char* back;
    /// Null: the scene leaves through its own choice, not a next button.
    const char* next;
};

class SceneEdges : public ::testing::TestWithParam<EdgeCase> {
protected:
    SceneEdges() {
        resetGlobalsForTests();
        screenSize = {1024, 768};
        CurscreenSize = {1024, 768};
        which_pizza = 1;  // as the selection leaves it
        check_order = 1;
        h.run(createScene(GetParam().scene));
        h.advance(5.0);  // past every start-up guard
    }
    ~SceneEdges() override {
        CommanBridge::destroyInstance();
        resetGlobalsForTests();
    }
    SceneFrame* scene() { return h.layer<SceneFrame>(); }

    hearth::testing::Harness h{sceneAssets()};
};

TEST_P(SceneEdges, BackKeyLeadsAlongTheChain) {
    ASSERT_EQ(h.sceneName(), GetParam().name);
    expectBackKeyLeadsTo(h, GetParam().name, GetParam().back);
    expectSlideEndsIn(h, GetParam().back);
}

TEST_P(SceneEdges, NextButtonLeadsAlongTheChain) {
    if (GetParam().next == nullptr)
        GTEST_SKIP() << GetParam().name << " has no next button";
    SceneFrame* here = scene();
    ASSERT_NE(here, nullptr);
    ASSERT_NE(here->next_button, nullptr);
    here->next_button->setVisible(true);
    expectNextButtonLeadsTo(h, *here, GetParam().name, GetParam().next);
    expectSlideEndsIn(h, GetParam().next);
}

TEST_P(SceneEdges, LeftAloneForAMinuteTheSceneStaysAndLogsNoProblem) {
    expectQuietMinute(h, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    // clang-format off
    Chain, SceneEdges,
    ::testing::Values(
        EdgeCase{.scene = SceneId::Phase_1, .name = "Phase_1", .back = "LevelScreen", .next = "Phase_2"},
        EdgeCase{.scene = SceneId::Phase_2, .name = "Phase_2", .back = "LevelScreen", .next = "Phase_3"},
        EdgeCase{.scene = SceneId::Phase_3, .name = "Phase_3", .back = "LevelScreen", .next = "Phase_4"},
        EdgeCase{.scene = SceneId::Phase_4, .name = "Phase_4", .back = "LevelScreen", .next = "Phase_5"},
        EdgeCase{.scene = SceneId::Phase_5, .name = "Phase_5", .back = "LevelScreen", .next = "Phase_6"},
        EdgeCase{.scene = SceneId::Phase_6, .name = "Phase_6", .back = "LevelScreen", .next = "Phase_7"},
        EdgeCase{.scene = SceneId::Phase_7, .name = "Phase_7", .back = "LevelScreen", .next = "Phase_8"},
        EdgeCase{.scene = SceneId::Phase_8, .name = "Phase_8", .back = "LevelScreen", .next = "Order_scean"},
        EdgeCase{.scene = SceneId::Order_scean, .name = "Order_scean", .back = "Main_Scrren", .next = nullptr},
        EdgeCase{.scene = SceneId::Last_scean, .name = "Last_scean", .back = "LevelScreen", .next = "Scooter_wash"},
        EdgeCase{.scene = SceneId::Scooter_wash, .name = "Scooter_wash", .back = "LevelScreen", .next = "Dressup"},
        EdgeCase{.scene = SceneId::Dressup, .name = "Dressup", .back = "LevelScreen", .next = "Main_Scrren"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });
// clang-format on

}  // namespace
