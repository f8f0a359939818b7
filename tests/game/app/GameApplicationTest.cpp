/*
 * Runs the launch, background and shutdown hooks of the application object on a test harness and
 * checks what they leave in the globals, the director, the audio engine and the settings store. A
 * launch seeds an empty store, or takes the switches from a filled one, and passes them on to the
 * globals and volumes. To see what survives a process, the tests drop the singletons and globals
 * and launch again, either on the same file or on an in-memory storage with chosen content. The
 * fixture owns the harness, so it outlives the application objects made in the test bodies.
 */
#include "game/app/GameApplication.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/app/Globals.h"
#include "hearth/director/Director.h"
#include "hearth/director/GLView.h"
#include "hearth/scene/Scene.h"
#include "hearth/services/AudioEngine.h"
#include "hearth/services/SettingsStorage.h"
#include "hearth/services/UserDefault.h"
#include "hearth/testing/Harness.h"
#include "hearth/testing/MemorySettingsStorage.h"

namespace {

using hearth::UserDefault;
using hearth::testing::MemorySettingsStorage;

hearth::testing::HarnessOptions freshWindow() {
    hearth::testing::HarnessOptions options;
    // A phone-shaped window whose design resolution only the launch hook sets.
    options.frameSize = {1280, 720};
    options.designSize = {0, 0};
    return options;
}

// The globals are process-wide, so they are reset on both sides of a test; otherwise a switch left
// off by one test would show up in the next.
class GameApplicationLaunch : public ::testing::Test {
protected:
    void SetUp() override { resetGlobalsForTests(); }
    void TearDown() override { resetGlobalsForTests(); }

    // Looks the singleton up on each call, so it stays valid after restartProcess, where a kept
    // reference would not.
    UserDefault& store() const { return *UserDefault::getInstance(); }
    /// A new process on the same writable folder: the store is read back from its file.
    void restartProcess() const {
        UserDefault::destroyInstance();
        hearth::AudioEngine::destroyInstance();
        resetGlobalsForTests();
    }

    hearth::testing::Harness h{freshWindow()};
};

TEST_F(GameApplicationLaunch, FirstLaunchConfiguresTheViewAndSeedsTheStore) {
    GameApplication app;
    app.initGLContextAttrs();
    hearth::Scene* first = nullptr;
    // The assignment is also the return value: the factory hands the scene over and records its
    // address, which is compared with the running scene below.
    app.setFirstSceneFactory([&first] { return first = hearth::Scene::create(); });
    ASSERT_TRUE(app.applicationDidFinishLaunching());

    const hearth::GLContextAttrs attrs = hearth::GLView::getGLContextAttrs();
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
    // CurscreenSize takes the window's frame size, while screenSize takes the design size that the
    // launch sets.
    EXPECT_EQ(CurscreenSize, hearth::Size(1280, 720));
    EXPECT_EQ(screenSize, hearth::Size(1024, 768));
    EXPECT_EQ(h.director().getOpenGLView()->getDesignResolutionSize(), hearth::Size(1024, 768));
    EXPECT_FLOAT_EQ(h.director().getAnimationInterval(), 1.0f / 60.0f);
    EXPECT_FALSE(h.director().isDisplayStats());
    EXPECT_EQ(h.scene(), first);

    // Read back from disk: every seeded value was flushed.
    restartProcess();
    // In spite of its name, this key is true once a first launch has run; a later launch that
    // finds it does not seed again.
    EXPECT_TRUE(store().getBoolForKey("isGameLaunchFirstTime"));
    EXPECT_TRUE(store().getBoolForKey("isMusicOn"));
    EXPECT_TRUE(store().getBoolForKey("isSoundOn"));
    EXPECT_TRUE(store().hasKey("isReviewCancle"));
    // The default of -1 tells a stored 0 from a missing key, which would come back as -1.
    EXPECT_EQ(store().getIntegerForKey("isReviewCancle", -1), 0);
    for (int level = 1; level <= 8; ++level) {
        const std::string key = "Level_" + std::to_string(level) + "_open";
        EXPECT_TRUE(store().hasKey(key)) << key;
        EXPECT_EQ(store().getIntegerForKey(key, -1), 0) << key;
    }
    EXPECT_FLOAT_EQ(store().getFloatForKey("AdScaleRatio"), 1.0f);
}

TEST_F(GameApplicationLaunch, FirstLaunchTurnsMusicAndSoundOn) {
    GameApplication app;
    app.applicationDidFinishLaunching();
    EXPECT_TRUE(isMusicOn);
    EXPECT_TRUE(isSoundOn);
    EXPECT_FLOAT_EQ(h.audio().getBackgroundMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(h.audio().getEffectsVolume(), 1.0f);
    EXPECT_EQ(h.scene(), nullptr) << "no first scene was given";
}

// The value in the store before the second launch and the one expected after it.
struct LaterLaunchCase {
    int storedReviewCancle;
    int expectedReviewCancle;
};

class GameApplicationLaterLaunch : public GameApplicationLaunch,
                                   public ::testing::WithParamInterface<LaterLaunchCase> {};

TEST_P(GameApplicationLaterLaunch, RestoresSwitchesAndResetsOnlyWhatItShould) {
    {
        // The inner block destroys the first application before the restart, so the two never
        // exist together.
        GameApplication first;
        first.applicationDidFinishLaunching();
    }
    // These values differ from the seeded ones (on, 1.0 and 0), so the checks can tell a restored
    // value from one that was seeded again.
    store().setBoolForKey("isMusicOn", false);
    store().setIntegerForKey("isReviewCancle", GetParam().storedReviewCancle);
    store().setFloatForKey("AdScaleRatio", 0.875f);
    store().setIntegerForKey("Level_3_open", 1);
    store().flush();
    restartProcess();

    GameApplication second;
    second.applicationDidFinishLaunching();
    EXPECT_FALSE(isMusicOn);
    EXPECT_FALSE(store().getBoolForKey("isMusicOn"));
    EXPECT_FLOAT_EQ(h.audio().getBackgroundMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(h.audio().getEffectsVolume(), 1.0f);
    EXPECT_EQ(store().getIntegerForKey("isReviewCancle"), GetParam().expectedReviewCancle);
    // The scale is put back to 1.0 at launch, so the stored 0.875 does not survive, unlike the
    // level flag below.
    EXPECT_FLOAT_EQ(store().getFloatForKey("AdScaleRatio"), 1.0f);
    EXPECT_EQ(store().getIntegerForKey("Level_3_open"), 1) << "the seeding ran a second time";

    // The argument is a switch level, not the volume itself: 1.0 gives a music volume of 0.5.
    GameApplication::setMusicStatus(1.0f);
    EXPECT_FLOAT_EQ(h.audio().getBackgroundMusicVolume(), 0.5f);
}

// A stored 2 goes back to 0 at launch, while 1 and 0 come through unchanged.
INSTANTIATE_TEST_SUITE_P(ReviewCancle, GameApplicationLaterLaunch,
                         ::testing::Values(LaterLaunchCase{2, 0}, LaterLaunchCase{1, 1},
                                           LaterLaunchCase{0, 0}));

TEST_F(GameApplicationLaunch, CorruptSettingsFileStartsAsAFirstLaunch) {
    const std::string path = store().getFilePath();
    // The path is read first, because this call frees the store. The next lookup then has to parse
    // the broken file written below.
    UserDefault::destroyInstance();
    // The temporary stream closes at the end of the statement, so the cut-off JSON is on the disk
    // before the launch.
    std::ofstream(path) << "{\"isGameLaunchFirstTime\": tru";
    const int warningsBefore = h.warnings();

    GameApplication app;
    app.applicationDidFinishLaunching();
    EXPECT_TRUE(store().getBoolForKey("isGameLaunchFirstTime"));
    EXPECT_EQ(store().getIntegerForKey("Level_8_open", -1), 0);
    // The unreadable file is kept under a new name, and the launch goes on with fresh values after
    // a single warning.
    EXPECT_TRUE(std::filesystem::exists(path + ".corrupt"));
    EXPECT_EQ(h.warnings() - warningsBefore, 1);
}

TEST_F(GameApplicationLaunch, AFirstLaunchKilledAtAnyPointLeavesNoStoreOrAWholeOne) {
    auto storage = std::make_unique<MemorySettingsStorage>();
    // Ownership moves to the store on the next line; this plain pointer stays usable until the
    // store is destroyed.
    const MemorySettingsStorage* firstLaunch = storage.get();
    store().setStorage(std::move(storage));
    {
        GameApplication app;
        app.applicationDidFinishLaunching();
        GameApplication::setMusicStatus(0.0f);  // the player's first choice, after the seeding
    }
    // Copied now: a relaunch frees the store, and its storage with it.
    const std::vector<std::string> saves = firstLaunch->saves;
    // One save must come from the seeding and one from the music choice, or the loop could not
    // tell the two states apart.
    ASSERT_GE(saves.size(), 2u);
    // In key order, capitals before small letters, because the comparison below also checks the
    // order in which the store lists its entries.
    const std::vector<std::string> seeded = {
        "AdScaleRatio", "Level_1_open",   "Level_2_open", "Level_3_open", "Level_4_open",
        "Level_5_open", "Level_6_open",   "Level_7_open", "Level_8_open", "isGameLaunchFirstTime",
        "isMusicOn",    "isReviewCancle", "isSoundOn"};
    // Killed before save `kill` (0: before any): the next launch reads what the disk holds.
    for (std::size_t kill = 0; kill <= saves.size(); ++kill) {
        SCOPED_TRACE("killed after save " + std::to_string(kill));
        std::optional<std::string> disk;
        if (kill > 0)
            disk = saves[kill - 1];
        // Memory is dropped before the chosen disk content goes in, so a round sees nothing of the
        // one before it.
        restartProcess();
        store().setStorage(std::make_unique<MemorySettingsStorage>(disk));
        std::vector<std::string> keys;
        for (const auto& entry : store().entries())
            keys.push_back(entry.first);
        if (kill == 0) {
            EXPECT_TRUE(keys.empty());
        } else {
            EXPECT_EQ(keys, seeded) << "a store on the disk is a whole one";
        }

        GameApplication next;
        next.applicationDidFinishLaunching();
        EXPECT_TRUE(store().getBoolForKey("isSoundOn"));
        // The last save alone holds the player's choice. With two saves, rounds 0 and 1 start with
        // music on and round 2 with music off.
        EXPECT_EQ(isMusicOn, kill != saves.size()) << "on unless the player said off";
        EXPECT_EQ(store().getIntegerForKey("Level_8_open", -1), 0);
    }
}

TEST_F(GameApplicationLaunch, BackgroundPausesEverythingAndForegroundResumes) {
    GameApplication app;
    app.applicationDidFinishLaunching();
    h.audio().playBackgroundMusic("bg_sound.mp3", true);
    // The returned id is the handle for finding this effect again once it is paused.
    const unsigned effect = h.audio().playEffect("cheer.mp3");

    app.applicationDidEnterBackground();
    EXPECT_TRUE(h.director().isAnimationStopped());
    EXPECT_TRUE(h.audio().music().paused);
    EXPECT_TRUE(h.audio().findEffect(effect)->paused);

    app.applicationWillEnterForeground();
    EXPECT_FALSE(h.director().isAnimationStopped());
    EXPECT_FALSE(h.audio().music().paused);
    EXPECT_FALSE(h.audio().findEffect(effect)->paused);
    EXPECT_FLOAT_EQ(h.audio().getBackgroundMusicVolume(), 0.5f);
}

TEST_F(GameApplicationLaunch, DestructionShutsAudioDown) {
    {
        // The destructor runs at the closing brace, so the audio engine is checked once before it
        // and once after.
        GameApplication app;
        app.applicationDidFinishLaunching();
        EXPECT_FALSE(h.audio().hasEnded());
    }
    EXPECT_TRUE(h.audio().hasEnded());
}

}  // namespace
