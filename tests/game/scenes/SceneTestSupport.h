/// What the play-scene tests share besides their fixtures: the harness on the real assets, the
/// sounds of a finished step, lookups in the recorded effects, and the checks that every
/// scene's next button, back key and one-minute run go through. Free functions on a harness.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/Globals.h"
#include "game/frame/ConveyorScene.h"
#include "game/frame/SceneFrame.h"
#include "game/frame/helper_class.h"
#include "hearth/base/RefPtr.h"
#include "hearth/director/TransitionScene.h"
#include "hearth/input/EventListener.h"
#include "hearth/input/KeyCode.h"
#include "hearth/scene/Node.h"
#include "hearth/scene/Sprite.h"
#include "hearth/services/AudioEngine.h"
#include "hearth/testing/Harness.h"

/// A harness that finds the game's own images and sounds.
inline hearth::testing::HarnessOptions sceneAssets() {
    hearth::testing::HarnessOptions options;
    options.searchPaths = {CRUSTWICK_ASSETS_DIR};
    return options;
}

/// The fixture of a scene that opens as the test starts: the globals reset to the design screen
/// size, `prepare` (if any), `T` run as the first scene and one frame stepped; the globals are
/// reset again at the end.
template <typename T>
class OpenedSceneTest : public ::testing::Test {
protected:
    explicit OpenedSceneTest(void (*prepare)() = nullptr) {
        resetGlobalsForTests();
        screenSize = {1024, 768};
        if (prepare != nullptr)
            prepare();
        h.run(T::createScene());
        h.step();
        scene = h.layer<T>();
        held_ = scene;
    }
    ~OpenedSceneTest() override { resetGlobalsForTests(); }

    bool listening() const { return scene->touch_listener->isEnabled(); }

    hearth::testing::Harness h{sceneAssets()};
    T* scene = nullptr;

private:
    // Keeps the scene alive after the director lets it go, so that a check failed on a scene
    // already replaced fails its test instead of crashing the binary on a released layer.
    // Declared after the harness: released before the harness takes the engine down.
    hearth::RefPtr<T> held_;
};

/// The reward burst's cheer is one of these; the praise after it one of the voice clips.
inline const std::vector<std::string> kCheers{"bigstars.mp3", "category_change3.mp3"};
inline const std::vector<std::string> kVocals{"Appri_vocal_1.mp3", "Appri_vocal_2.mp3",
                                              "Appri_vocal_3.mp3", "Appri_vocal_4.mp3",
                                              "Appri_vocal_5.mp3", "Appri_vocal_6.mp3"};

/// Game times at which one of `files` started playing.
inline std::vector<double> playedAt(const std::vector<std::string>& files) {
    std::vector<double> times;
    for (const auto& e : hearth::AudioEngine::getInstance()->effects()) {
        for (const auto& f : files)
            if (e.file == f)
                times.push_back(e.time);
    }
    return times;
}

/// The latest effect that played one of `files`, or null.
inline const hearth::AudioEffectRecord* lastEffectOf(const std::vector<std::string>& files) {
    const hearth::AudioEffectRecord* found = nullptr;
    for (const auto& e : hearth::AudioEngine::getInstance()->effects()) {
        for (const auto& f : files)
            found = e.file == f ? &e : found;
    }
    return found;
}

/// Parked at the hidden point, out of sight.
inline bool hidden(const hearth::Node* node) {
    return node->getPositionX() >= 9000 && node->getPositionY() >= 9000;
}

/// One frame of the belt: does it move?
inline bool beltRuns(hearth::testing::Harness& h, const ConveyorScene& scene) {
    const float a = scene.belt_a->getPositionX();
    const float b = scene.belt_b->getPositionX();
    h.step();
    return scene.belt_a->getPositionX() != a || scene.belt_b->getPositionX() != b;
}

/// The hint hand of `helper` is out, sliding at `top.x` between `top` and 40 units below it (a
/// hundredth either way), turned 235 degrees so that it points down.
inline void expectHandSlidingAt(const helper_class& helper, hearth::Vec2 top) {
    const hearth::Sprite* hand = helper.hint_hand;
    EXPECT_TRUE(hand->isVisible());
    EXPECT_NEAR(hand->getPositionX(), top.x, 0.01);
    EXPECT_LE(hand->getPositionY(), top.y + 0.01);
    EXPECT_GE(hand->getPositionY(), top.y - 40 - 0.01);
    EXPECT_FLOAT_EQ(hand->getRotation(), 235);
}

/// Taps the visible next button of `scene`, running as `here`: the press alone locks all
/// touches and plays the tap sound, a second tap under the lock is lost, the scene stays for
/// 0.5 s with its touches back on at the end, and on the frame after, the slide-in from the
/// top to `target` runs.
inline void expectNextButtonLeadsTo(hearth::testing::Harness& h, const SceneFrame& scene,
                                    const std::string& here, const std::string& target) {
    const double at = h.time();
    const hearth::Vec2 button = h.centreOf(scene.next_button);
    h.press(button);
    EXPECT_FALSE(scene.touch_listener->isEnabled());
    h.step();
    h.release(button);
    h.tap(button);  // lost under the lock
    EXPECT_EQ(h.effectsPlayed(at), std::vector<std::string>{"tap button.mp3"});

    h.advance(at + 0.5 - hearth::testing::Harness::kFrame - h.time());
    EXPECT_EQ(h.sceneName(), here);
    h.step();
    EXPECT_TRUE(scene.touch_listener->isEnabled());
    EXPECT_EQ(h.sceneName(), here);
    h.step();  // navigate_main ran on the last frame; the director swaps scenes on this one
    EXPECT_NE(dynamic_cast<hearth::TransitionSlideInT*>(h.scene()), nullptr);
    EXPECT_EQ(h.sceneName(), target);
}

/// 0.6 s into a slide: the transition is over and `target` runs.
inline void expectSlideEndsIn(hearth::testing::Harness& h, const std::string& target) {
    h.advance(0.6);
    EXPECT_EQ(dynamic_cast<hearth::TransitionScene*>(h.scene()), nullptr);
    EXPECT_EQ(h.sceneName(), target);
}

/// A key other than back (menu) is only logged; `here` keeps running.
inline void expectOtherKeyOnlyLogs(hearth::testing::Harness& h, const std::string& here) {
    h.key(hearth::KeyCode::Menu);
    h.step();
    EXPECT_TRUE(h.logContains("Key with keycode 15 released"));
    EXPECT_EQ(h.sceneName(), here);
}

/// The back key is logged and on the next frame the slide-in from the top to `target` runs.
inline void expectBackKeySlidesTo(hearth::testing::Harness& h, const std::string& target) {
    h.key(hearth::KeyCode::Back);
    EXPECT_TRUE(h.logContains("Key with keycode 6 released"));
    h.step();
    EXPECT_NE(dynamic_cast<hearth::TransitionSlideInT*>(h.scene()), nullptr);
    EXPECT_EQ(h.sceneName(), target);
}

/// In `here`, another key only logs and the back key slides to `target`.
inline void expectBackKeyLeadsTo(hearth::testing::Harness& h, const std::string& here,
                                 const std::string& target) {
    expectOtherKeyOnlyLogs(h, here);
    expectBackKeySlidesTo(h, target);
}

/// Runs on to one minute of game time: the game ends up in `endsIn` (when given) and nothing
/// on the way logged a warning or an error.
inline void expectQuietMinute(hearth::testing::Harness& h, const char* endsIn = nullptr) {
    h.advance(60.0 - h.time());
    if (endsIn != nullptr) {
        EXPECT_EQ(h.sceneName(), endsIn);
    }
    EXPECT_EQ(h.warnings(), 0);
}
