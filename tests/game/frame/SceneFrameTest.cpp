/*
 * Tests the frame the game's scenes are built on, through a small scene that opens itself with it
 * and records the touches it receives. Static switches choose what the scene asks for, and they
 * take effect only if set before the scene is created, since its init() reads them. Most tests
 * then call start(), which runs the scene for one frame, and move the clock to just before and
 * just after an expected change. They cover the layout, touch locks and the start-up guard, the
 * delayed ad check, and which destination wins when several ways out are used at nearly the same
 * time.
 */
#include "game/frame/SceneFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/app/DesignCoordinates.h"
#include "game/app/Globals.h"
#include "game/bridge/CommanBridge.h"
#include "game/bridge/SettingPanel.h"
#include "game/frame/helper_class.h"
#include "hearth/director/Director.h"
#include "hearth/director/TransitionScene.h"
#include "hearth/input/Touch.h"
#include "hearth/render/TextureCache.h"
#include "hearth/scene/MenuItem.h"
#include "hearth/scene/Sprite.h"
#include "hearth/services/UserDefault.h"
#include "hearth/testing/Harness.h"
#include "hearth/testing/RecordingPrefetcher.h"

namespace frame_test {

using hearth::KeyCode;
using hearth::Vec2;

// Where the fake overlay leads. No test expects to arrive here; the frame's own back destination
// has to win.
class OverlayTarget : public hearth::Layer {};

/// Stands in for the settings overlay: drawn above the scene, it also leaves on the back key.
class FakeOverlay : public hearth::Layer {
public:
    static FakeOverlay* create() {
        auto* overlay = new FakeOverlay();
        overlay->init();
        overlay->setKeyboardEnabled(true);
        overlay->autorelease();
        return overlay;
    }
    void onKeyReleased(KeyCode key, hearth::Event*) override {
        // Answers the same key release as the frame below it, so two scene changes are asked for
        // at once. Other keys are ignored.
        if (key == KeyCode::Back)
            replaceWithFade(SceneFrame::createScene<OverlayTarget>());
    }
};

/// A scene written on the frame the way the game's scenes are, recording what reaches it. It
/// stands in the chain at the order's place: its next edge leads to the ride, its back key to
/// the title (and the real overlay's home to the pizza selection).
class FramedScene : public SceneFrame {
public:
    // Static because createScene() takes no arguments. The values outlive a test, so the fixture
    // sets all five again each time; the guard's delay becomes 0 there, not the 1.0 written here.
    static inline bool helperOnSubLayer = false;
    static inline bool withFakeOverlay = false;
    static inline bool withOverlay = false;
    static inline bool asksForAd = false;
    static inline float guardDelay = 1.0f;

    static hearth::Scene* createScene() { return SceneFrame::createScene<FramedScene>(); }

    bool init() override {
        // Opening comes first, and its failure ends init() before anything else is built. The
        // helper is passed as the address of the global pointer, which is how help_phase_1 comes
        // to be set, and startingValues is a callback whose effect the tests see in step.
        if (!openScene({.scene = SceneId::Order_scean,
                        .helper = &help_phase_1,
                        .startingValues = [this] { step = 1; },
                        .hasOverlay = withOverlay,
                        .overlayPosition = {-330, 210},
                        .helperOnSubLayer = helperOnSubLayer}))
            return false;

        if (withFakeOverlay) {
            auto* overlay = FakeOverlay::create();
            addChild(overlay, 1001);
            overlay->setPosition(-390, 210);
        }
        bg = hearth::Sprite::create();
        bg->setPosition(designPoint(512, 384));
        addChild(bg, 0);
        next_button = hearth::Sprite::create("Level_next_btn.png");
        next_button->setPosition(designPoint(900, 100));
        // Hidden at first, because a hidden button leaves its touches to the scene; tests show it
        // when they want to leave.
        next_button->setVisible(false);
        addChild(next_button, 10);

        addKeyboardListener();
        // The layer is narrowed to 0.85 of its width, and the background is widened by 1.2 to make
        // up for it: 0.85 * 1.2 = 1.02, so it still covers its full width on screen.
        squeeze({{bg, 1.2f}});
        startUpGuard(bg, guardDelay);
        if (asksForAd)
            adCheck();
        return true;
    }

    void touchBegan(Vec2 point) override {
        // The next button has the first claim on a touch; only what it turns down is recorded.
        if (!nextButtonTapped(point))
            began.push_back(point);
    }
    void touchMoved(Vec2) override { ++moved; }
    void touchEnded(Vec2) override { ++ended; }

    using SceneFrame::touchLock;

    int step = 0;
    std::vector<Vec2> began;
    int moved = 0;
    int ended = 0;
};

// For the factory's failure path: a layer that cannot initialise must leave a scene with no
// children.
class FailingScene : public SceneFrame {
public:
    bool init() override { return false; }
};

class SceneFrameTest : public ::testing::Test {
protected:
    // The harness is a member and so already exists when this body runs. Globals are reset before
    // the screen size is set, as the reset could otherwise undo it.
    SceneFrameTest() {
        resetGlobalsForTests();
        screenSize = {1024, 768};
        FramedScene::helperOnSubLayer = false;
        FramedScene::withFakeOverlay = false;
        FramedScene::withOverlay = false;
        FramedScene::asksForAd = false;
        FramedScene::guardDelay = 0.0f;
    }
    // The body of a destructor runs before the members are destroyed, so the bridge goes while the
    // harness is still there.
    ~SceneFrameTest() override {
        CommanBridge::destroyInstance();
        resetGlobalsForTests();
    }

    FramedScene* start() {
        h.run(FramedScene::createScene());
        // This frame counts towards delays that begin in init(); tests that measure exactly either
        // include it or run the scene themselves.
        h.step();
        return h.layer<FramedScene>();
    }
    /// Where a design point of the squeezed layer is drawn, so a finger there hits it.
    static Vec2 onScreen(Vec2 design) { return {512 + (design.x - 512) * 0.85f, design.y}; }

    hearth::testing::Harness h{[] {
        hearth::testing::HarnessOptions options;
        options.searchPaths = {CRUSTWICK_ASSETS_DIR};
        return options;
    }()};
};

TEST_F(SceneFrameTest, FactoryAndOpeningBuildTheFrame) {
    FramedScene* scene = start();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(h.scene()->getChildrenCount(), 1u);
    EXPECT_EQ(scene->getLocalZOrder(), 0);
    EXPECT_EQ(scene->step, 1);
    EXPECT_TRUE(h.logContains("LEvel Screen1"));
    EXPECT_EQ(hearth::UserDefault::getInstance()->getIntegerForKey("Level_1_open"), 1);
    ASSERT_NE(scene->touch_listener, nullptr);
    EXPECT_TRUE(scene->touch_listener->isEnabled());
    ASSERT_NE(help_phase_1, nullptr);
    EXPECT_EQ(help_phase_1->getParent(), scene);
    EXPECT_EQ(help_phase_1->getLocalZOrder(), 101);
    ASSERT_NE(help_phase_1->hint_hand, nullptr);
    EXPECT_FALSE(help_phase_1->hint_hand->isVisible());
    EXPECT_FLOAT_EQ(scene->getScaleX(), 0.85f);
    EXPECT_FLOAT_EQ(scene->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(scene->bg->getScaleX(), 1.2f);

    EXPECT_EQ(SceneFrame::createScene<FailingScene>()->getChildrenCount(), 0u);
}

TEST_F(SceneFrameTest, OverlayGoesAboveEverythingAtTheScenesPosition) {
    FramedScene::withOverlay = true;
    FramedScene* scene = start();
    ASSERT_NE(scene->settings_panel, nullptr);
    EXPECT_EQ(scene->settings_panel->getParent(), scene);
    EXPECT_EQ(scene->settings_panel->getLocalZOrder(), 1001);
    EXPECT_EQ(scene->settings_panel->getPosition(), Vec2(-330, 210));
}

TEST_F(SceneFrameTest, AdCheckClearsTheReviewFlagAndAsksTheBridgeLater) {
    isReviewRunning = true;
    FramedScene::asksForAd = true;
    // Run without start(), whose extra frame would shift the count. The flag is cleared while the
    // scene is being created, but the request comes 0.7 s later: not one frame before, and then on
    // the next step.
    h.run(FramedScene::createScene());
    EXPECT_FALSE(isReviewRunning);
    h.advance(0.7 - hearth::testing::Harness::kFrame);
    EXPECT_FALSE(isFullAdDisplay);
    h.step();
    EXPECT_TRUE(isFullAdDisplay) << "every full-screen-ad request sets it";
}

TEST_F(SceneFrameTest, AdCheckOfASceneAlreadyLeavingAsksNothing) {
    // The popup's turn: a request now would put the popup on the transition and leave the
    // next scene believing it is open.
    hearth::UserDefault::getInstance()->setIntegerForKey("isReviewCancle", 0);
    // A counter of 10 with no earlier answer is the popup's turn, as the table of turns further
    // down shows.
    CommanBridge::getInstance()->fullAdCounter = 10;
    FramedScene::asksForAd = true;
    h.run(FramedScene::createScene());
    // The key comes at 0.3 s, before the request due at 0.7 s. The 1.5 s that follow carry the
    // clock well past it, so a request still pending would show in the flags or the counter.
    h.advance(0.3);
    h.key(KeyCode::Back);
    h.advance(1.5);
    EXPECT_EQ(h.sceneName(), "Main_Scrren");
    EXPECT_FALSE(isFullAdDisplay);
    EXPECT_FALSE(isReviewRunning);
    EXPECT_EQ(CommanBridge::getInstance()->fullAdCounter, 10);
}

TEST_F(SceneFrameTest, HelperCanLiveOnASubLayer) {
    FramedScene::helperOnSubLayer = true;
    FramedScene* scene = start();
    hearth::Node* subLayer = help_phase_1->getParent();
    ASSERT_NE(subLayer, nullptr);
    EXPECT_NE(subLayer, scene);
    EXPECT_EQ(subLayer->getParent(), scene);
    EXPECT_EQ(subLayer->getLocalZOrder(), 0);
    // The order of 101 is the same as without a sub-layer, but it now ranks the helper among the
    // sub-layer's children.
    EXPECT_EQ(help_phase_1->getLocalZOrder(), 101);
}

TEST_F(SceneFrameTest, TouchesArriveInDesignCoordinatesThroughTheSqueeze) {
    FramedScene* scene = start();
    // Two fingers land in one event, and the single call carries the second one's point. It is
    // pressed at x = 161.8 on screen and must come back as 100.
    h.pressMany({1, 2}, {onScreen({300, 700}), onScreen({100, 200})});
    ASSERT_EQ(scene->began.size(), 1u) << "one call per list";
    EXPECT_NEAR(scene->began[0].x, 100, 1e-3);
    EXPECT_NEAR(scene->began[0].y, 200, 1e-3);
}

TEST_F(SceneFrameTest, TouchesDuringALockAreLost) {
    FramedScene* scene = start();
    scene->touchLock(2.0f);
    h.tap(onScreen({100, 100}));
    h.press(onScreen({200, 200}), 7);
    h.advance(2.0);
    EXPECT_TRUE(scene->began.empty());
    EXPECT_EQ(scene->ended, 0);

    // The finger held through the lock never begins, but its moves and end now arrive.
    h.move(onScreen({210, 200}), 7);
    h.release(onScreen({220, 200}), 7);
    EXPECT_TRUE(scene->began.empty());
    EXPECT_EQ(scene->moved, 1);
    EXPECT_EQ(scene->ended, 1);
    h.tap(onScreen({100, 100}));
    EXPECT_EQ(scene->began.size(), 1u);
}

// Seconds: the length of the first lock, the wait before the second, and the length of the second.
struct TwoLocks {
    float first, gap, second;
};

class SceneFrameTwoLocks : public SceneFrameTest, public ::testing::WithParamInterface<TwoLocks> {};

// The second lock must cancel the first one's pending end. With 0.5, 0.25 and 2.0 the first would
// end 0.25 s into the second; the listener has to stay off until 2.25 s. With 2.0, 0.0 and 0.5 it
// returns at 0.5 s, not at 2.0.
TEST_P(SceneFrameTwoLocks, ListenerReturnsAfterTheLatestLock) {
    const TwoLocks c = GetParam();
    FramedScene* scene = start();
    scene->touchLock(c.first);
    h.advance(c.gap);
    scene->touchLock(c.second);
    h.advance(c.second - hearth::testing::Harness::kFrame);
    EXPECT_FALSE(scene->touch_listener->isEnabled());
    h.step();
    EXPECT_TRUE(scene->touch_listener->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Locks, SceneFrameTwoLocks,
                         ::testing::Values(TwoLocks{2.0f, 0.0f, 0.5f},  // shorter one replaces
                                           TwoLocks{2.0f, 1.0f, 0.5f},
                                           TwoLocks{0.5f, 0.25f, 2.0f}));

// The ad counter and the stored answer set before the scene opens, and whether the popup is then
// due. Only 10 with no answer gives the popup; 9 or an earlier answer does not.
struct PopupTurn {
    int counter, cancelled;
    bool popup;
};

class SceneFramePopupTurn : public SceneFrameTest,
                            public ::testing::WithParamInterface<PopupTurn> {};

TEST_P(SceneFramePopupTurn, ThePopupsPicturesAreDecodedWhileTheAdCheckWaits) {
    const PopupTurn c = GetParam();
    hearth::testing::RecordingPrefetcher renderer;
    // The cache is given a pointer to a local object, so it is cleared again at the end of the
    // test.
    hearth::TextureCache::getInstance()->setPrefetcher(&renderer);
    hearth::UserDefault::getInstance()->setIntegerForKey("isReviewCancle", c.cancelled);
    CommanBridge::getInstance()->fullAdCounter = c.counter;
    FramedScene::asksForAd = true;
    h.run(FramedScene::createScene());
    // Only the end of the path is compared, so the directory in front of the picture's name does
    // not matter.
    const bool asked = std::any_of(renderer.asked.begin(), renderer.asked.end(),
                                   [](const std::string& p) { return p.ends_with("RP_BG.png"); });
    EXPECT_EQ(asked, c.popup);
    EXPECT_FALSE(isReviewRunning) << "asked for before the popup opens";
    // Past the ad check's 0.7 s, so the popup has either opened by now or is not coming.
    h.advance(1.0);
    EXPECT_EQ(isReviewRunning, c.popup);
    hearth::TextureCache::getInstance()->setPrefetcher(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Turns, SceneFramePopupTurn,
                         ::testing::Values(PopupTurn{10, 0, true},
                                           PopupTurn{10, 1, false},  // answered once: an ad
                                           PopupTurn{9, 0, false}));

TEST_F(SceneFrameTest, StartUpGuardSwallowsTouchBeginsUntilItsDelayIsOver) {
    FramedScene::guardDelay = 1.5f;
    FramedScene* scene = start();
    // The guard leaves the listener on, unlike a touch lock, and drops the begins in another way.
    EXPECT_TRUE(scene->touch_listener->isEnabled());
    h.tap(onScreen({100, 100}));
    // Pressed on the guard's last frame (one frame of start(), two of the first tap).
    h.advance(1.5 - 4 * hearth::testing::Harness::kFrame);
    h.tap(onScreen({100, 100}));
    EXPECT_TRUE(scene->began.empty());
    h.tap(onScreen({100, 100}));
    EXPECT_EQ(scene->began.size(), 1u);
}

TEST_F(SceneFrameTest, NextButtonLeavesOnceAndOnlyWhenShown) {
    FramedScene* scene = start();
    const Vec2 button = h.centreOf(scene->next_button);
    h.tap(button);
    EXPECT_TRUE(h.effectsPlayed().empty());
    EXPECT_EQ(scene->began.size(), 1u) << "a hidden button leaves the touch to the scene";
    h.advance(1.0);
    EXPECT_EQ(h.sceneName(), "FramedScene");

    scene->next_button->setVisible(true);
    const double tappedAt = h.time();
    // Pressed without a step, to show that the lock is set by the press itself and not by the
    // release or a later frame.
    h.press(button);
    EXPECT_FALSE(scene->touch_listener->isEnabled());
    h.step();
    h.release(button);
    h.tap(button);  // lost: the lock is on
    EXPECT_EQ(h.effectsPlayed(), std::vector<std::string>{"tap button.mp3"});
    EXPECT_EQ(scene->began.size(), 1u);

    // Subtracts the time already used since the press, which stops the clock one frame short of
    // half a second. The scene must still be there, and the slide must have begun within the next
    // two frames.
    h.advance(0.5 - (h.time() - tappedAt) - hearth::testing::Harness::kFrame);
    EXPECT_EQ(h.sceneName(), "FramedScene");
    h.step(2);
    // While the slide runs, the current scene is the transition, yet sceneName() already gives the
    // scene it leads to.
    EXPECT_NE(dynamic_cast<hearth::TransitionSlideInT*>(h.scene()), nullptr);
    EXPECT_EQ(h.sceneName(), "Last_scean");
}

TEST_F(SceneFrameTest, BackKeyLeadsWhereTheSceneSaysEvenWithTheOverlayLeavingToo) {
    FramedScene::withFakeOverlay = true;
    start();
    h.key(KeyCode::Menu);
    h.step();
    EXPECT_TRUE(h.logContains("Key with keycode 15 released"));
    EXPECT_EQ(h.sceneName(), "FramedScene") << "only the back key leaves";

    h.key(KeyCode::Back);
    EXPECT_TRUE(h.logContains("Key with keycode 6 released"));
    h.step();
    EXPECT_NE(dynamic_cast<hearth::TransitionSlideInT*>(h.scene()), nullptr);
    EXPECT_EQ(h.sceneName(), "Main_Scrren");
    // Looks again after the slide has had time to go on, in case the overlay's own change arrives
    // late.
    h.advance(0.6);
    EXPECT_EQ(h.sceneName(), "Main_Scrren");
}

TEST_F(SceneFrameTest, BackKeyWinsOverANextTapStillOnItsWay) {
    FramedScene* scene = start();
    scene->next_button->setVisible(true);
    h.tap(h.centreOf(scene->next_button));
    // The next tap leaves after 0.5 s, so the key arrives while that change is still waiting. The
    // 1.5 s afterwards would let it through if it had not been dropped.
    h.advance(0.1);
    h.key(KeyCode::Back);
    h.advance(1.5);
    EXPECT_EQ(h.sceneName(), "Main_Scrren");
    // Checks the scene's own first layer as well, so the name cannot come from a transition.
    EXPECT_EQ(h.scene()->getChildren().front()->getTypeName(), "Main_Scrren");
}

TEST_F(SceneFrameTest, BackKeyWinsOverTheOverlaysHomeTapStillOnItsWay) {
    FramedScene::withOverlay = true;
    FramedScene* scene = start();
    const auto tapButton = [&](int i) {
        hearth::MenuItemImage* b = scene->settings_panel->buttons[i];
        const hearth::Size& s = b->getContentSize();
        h.tap(b->convertToWorldSpace({s.width / 2, s.height / 2}));
    };
    tapButton(0);
    // More than the 0.8 s the fan needs before the home button takes taps.
    h.advance(1.0);
    tapButton(1);
    // Home leaves half a second after its tap, so the key at 0.2 s comes first and must cancel
    // that change.
    h.advance(0.2);
    h.key(KeyCode::Back);
    h.advance(1.5);
    EXPECT_EQ(h.sceneName(), "Main_Scrren");
}

}  // namespace frame_test
