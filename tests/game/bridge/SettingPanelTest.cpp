/*
 * Drives the settings panel as a player would, against a recorded host and a clock the tests step
 * by hand. The fixture hangs a panel on the running scene's first layer; taps then go to the
 * buttons' places on screen, and results are read back from the panel, the globals, the recorded
 * sounds and the calls made to the host. Button 0 opens and folds the fan, so the other three can
 * be tapped only after openFan(). The share tests go further, following one picture from the tap
 * through the saved file to the host call and the callback that frees the button.
 */
#include "game/bridge/SettingPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "game/bridge/NativeEntryPoints.h"
#include "hearth/input/EventDispatcher.h"
#include "hearth/input/EventListener.h"
#include "hearth/platform/SdlRenderer.h"
#include "hearth/scene/MenuItem.h"
#include "hearth/services/AudioEngine.h"
#include "tests/hearth/base/FileTestSupport.h"

namespace {

class SettingPanelTest : public BridgeFixture {
protected:
    // The two host methods are registered before the panel exists, with JNI signatures:
    // showLoadingBar takes nothing, sharePhoto takes one string, and both return void.
    SettingPanelTest() {
        hostMethod("showLoadingBar", "()V");
        hostMethod("sharePhoto", "(Ljava/lang/String;)V");
        panel = SettingPanel::create();
        scene->getChildren().front()->addChild(panel, 1001);
        panel->setPosition(-390, 210);
    }

    hearth::MenuItemImage* button(int i) const { return panel->buttons[i]; }
    /// On screen, so that a squeezed scene is accounted for.
    hearth::Vec2 centre(int i) const {
        // The middle is taken in the button's own space and then converted, so the result follows
        // the button while the fan moves and while the scene is scaled. Compute it anew for each
        // tap; a stored point goes stale.
        const hearth::Size& s = button(i)->getContentSize();
        return button(i)->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    void tapButton(int i) { h.tap(centre(i)); }
    /// Opens the fan and waits until its buttons take taps.
    void openFan() {
        tapButton(0);
        // Just past the 0.8 s at which the fan test finds the three buttons enabled; a shorter
        // wait would make the next tap on them do nothing.
        h.advance(0.85);
    }
    std::string normalImage(int i) const { return button(i)->getNormalImage()->getImageFile(); }

    SettingPanel* panel = nullptr;
};

// All four buttons lie on the same spot at rest, so buttons 1 to 3 must be hidden and also
// disabled: the expected value i == 0 is true for the settings button alone.
TEST_F(SettingPanelTest, AtRestOnlyTheSettingsButtonShows) {
    EXPECT_EQ(panel->is_open, 0);
    const int tags[] = {101, 102, 103, 104};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(button(i)->getTag(), tags[i]);
        EXPECT_EQ(button(i)->isVisible(), i == 0);
        EXPECT_EQ(button(i)->isEnabled(), i == 0);
        EXPECT_EQ(button(i)->getPosition(), hearth::Vec2(388, 505));
    }
    EXPECT_EQ(normalImage(2), "setting_3.png");
}

TEST_F(SettingPanelTest, FanOpensOverThreeTenthsAndItsButtonsWaitEightTenths) {
    tapButton(0);
    EXPECT_EQ(panel->is_open, 1);
    // One tap on the settings button is expected to play the sound twice when it opens the fan.
    EXPECT_EQ(h.effectsPlayed(), (std::vector<std::string>{"tap button.mp3", "tap button.mp3"}));
    h.advance(0.3);
    const float w = button(1)->getContentSize().width;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(button(i)->isVisible());
        // Buttons spread to the right by 1.2 widths each. With a width of 100 they would stand at
        // 508, 628 and 748, all at the height of the settings button.
        EXPECT_FLOAT_EQ(button(i)->getPositionX(), 388 + static_cast<float>(i) * 1.2f * w) << i;
        EXPECT_FLOAT_EQ(button(i)->getPositionY(), 505);
    }
    // Still disabled: the music switch ignores the tap.
    h.advance(0.35);
    tapButton(2);
    EXPECT_TRUE(isMusicOn);
    // The waits of 0.3, 0.35 and 0.15 s add up to 0.8 s, plus the frames used by the taps
    // themselves.
    h.advance(0.15);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(button(i)->isEnabled()) << i;

    // Folding sends them back and leaves them hidden and disabled.
    tapButton(0);
    EXPECT_EQ(panel->is_open, 0);
    h.advance(0.35);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(button(i)->isVisible()) << i;
        EXPECT_FALSE(button(i)->isEnabled()) << i;
        EXPECT_EQ(button(i)->getPosition(), button(0)->getPosition()) << i;
    }
}

TEST_F(SettingPanelTest, TapWhileTheButtonIsBusyIsIgnoredAndDelaysItsReadiness) {
    tapButton(0);
    // Read after the first tap, so that the query from opened + 0.01 leaves out that tap's own two
    // sounds.
    const double opened = h.time();
    h.advance(0.1);
    const double ignored = h.time();
    tapButton(0);
    EXPECT_EQ(panel->is_open, 1);
    EXPECT_EQ(h.effectsPlayed(opened + 0.01).size(), 0u) << "an ignored tap makes no sound";

    // The ignored tap keeps the button busy 0.75 s, well past its 0.3 s jelly.
    h.advance(ignored + 0.7 - h.time());
    EXPECT_GT(button(0)->getNumberOfRunningActions(), 0u);
    tapButton(0);  // ignored too, and busy again for 0.75 s
    EXPECT_EQ(panel->is_open, 1);
    // Longer than the renewed 0.75 s, so this time the button has come to rest and the next tap
    // folds the fan.
    h.advance(0.8);
    EXPECT_EQ(button(0)->getNumberOfRunningActions(), 0u);
    tapButton(0);
    EXPECT_EQ(panel->is_open, 0);
}

TEST_F(SettingPanelTest, MusicSwitchTapsOnlyWhenTurningOff) {
    openFan();
    // Marks the moment after the fan has opened, which keeps the opening sounds out of the count
    // below.
    const double before = h.time();
    tapButton(2);
    EXPECT_FALSE(isMusicOn);
    EXPECT_EQ(normalImage(2), "Setting_3_off.png");
    EXPECT_FLOAT_EQ(h.audio().getBackgroundMusicVolume(), 0.0f);
    EXPECT_EQ(h.effectsPlayed(before), (std::vector<std::string>{"tap button.mp3"}));

    // Disabled for 0.3 s after the switch.
    EXPECT_FALSE(button(2)->isEnabled());
    h.advance(0.35);
    const double again = h.time();
    tapButton(2);
    EXPECT_TRUE(isMusicOn);
    EXPECT_EQ(normalImage(2), "setting_3.png");
    EXPECT_FLOAT_EQ(h.audio().getBackgroundMusicVolume(), 0.5f);
    // Switching the music back on is silent, while switching it off played one tap sound.
    EXPECT_TRUE(h.effectsPlayed(again).empty());
}

TEST_F(SettingPanelTest, HomeFadesToTheSelectionHalfASecondLater) {
    openFan();
    tapButton(1);
    EXPECT_EQ(h.effectsPlayed().back(), "tap button.mp3");
    // The scene must still be the old one at 0.4 s and the new one at 0.6 s, which brackets the
    // half second.
    h.advance(0.4);
    EXPECT_NE(h.sceneName(), "LevelScreen");
    h.advance(0.2);
    EXPECT_EQ(h.sceneName(), "LevelScreen");
}

TEST_F(SettingPanelTest, BackKeyLeadsToTheSelectionBeforeAndAfterTheKeypadSwitch) {
    // A fresh panel and scene are built for each wait, because the back key turns the panel's
    // keyboard off and leaves the scene. The two waits are the moments before and after the switch
    // that the next test compares.
    for (double wait : {0.5, 1.5}) {
        SCOPED_TRACE(wait);
        auto* fresh = SettingPanel::create();
        auto* s = hearth::Scene::create();
        auto* layer = hearth::Layer::create();
        layer->addChild(fresh, 1001);
        s->addChild(layer);
        h.director().replaceScene(s);
        h.step();
        h.advance(wait);
        h.key(hearth::KeyCode::Menu);
        h.step();
        EXPECT_EQ(h.scene(), s) << "other keys do nothing";
        h.key(hearth::KeyCode::Back);
        // Checked before the second of waiting below, so the panel must stop listening at the key
        // itself and not when the scene changes.
        EXPECT_FALSE(fresh->isKeyboardEnabled()) << "the overlay answers the key only once";
        h.advance(1.0);
        EXPECT_EQ(h.sceneName(), "LevelScreen");
    }
}

TEST_F(SettingPanelTest, KeypadSwitchReplacesTheKeyListenerRatherThanAddingOne) {
    auto* dispatcher = h.director().getEventDispatcher();
    h.advance(0.5);
    const std::size_t before = dispatcher->getListenerCount();
    EXPECT_TRUE(panel->isKeyboardEnabled());
    h.advance(1.0);
    // An old listener left behind would raise the count by one, and one removed without a
    // successor would lower it.
    EXPECT_EQ(dispatcher->getListenerCount(), before);
    EXPECT_TRUE(panel->isKeyboardEnabled());
}

// --- share ------------------------------------------------------------------------------------

TEST_F(SettingPanelTest, ShareSavesAPngAndHandsItsPathToTheHost) {
    auto renderer = hearth::SdlRenderer::createSoftware(1024, 768);
    ASSERT_NE(renderer, nullptr);
    h.director().setRenderer(renderer.get());
    // The stored ratio and the scene's scale agree at 0.875, the state of a scene squeezed for a
    // banner. The scale must go to 1.0 for the picture and come back to 0.875 afterwards.
    settings()->setFloatForKey("AdScaleRatio", 0.875f);
    scene->setScaleY(0.875f);
    openFan();

    // Pressed and released by hand instead of through tapButton(), so that the checks below see
    // the state between the release and the frame that saves the picture.
    h.press(centre(3));
    h.step();
    h.release(centre(3));
    // Out of the picture and unsqueezed until the frame is saved.
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FLOAT_EQ(scene->getScaleY(), 1.0f);
    EXPECT_TRUE(isShareRunning);
    EXPECT_EQ(hostCalls("showLoadingBar"), 1u);
    h.step();

    const std::string path = h.writableDir() + "/Saved_Image.png";
    const auto shares = h.host().calls("sharePhoto");
    ASSERT_EQ(shares.size(), 1u);
    const std::string shared = std::get<std::string>(shares[0].args.at(0));
    std::ifstream png(shared, std::ios::binary);
    // Filled with zeros, so a file that is missing or too short fails the comparison with the
    // eight-byte PNG signature.
    char signature[8] = {};
    png.read(signature, 8);
    EXPECT_EQ(std::string(signature, 8), "\x89PNG\r\n\x1a\n") << shared;
    // Both paths are normalised first, so two spellings of the same file compare equal.
    EXPECT_EQ(std::filesystem::weakly_canonical(shared), std::filesystem::weakly_canonical(path));
    EXPECT_TRUE(h.logContains(" screen shot" + shared));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FLOAT_EQ(scene->getScaleY(), 0.875f);

    // While the host's sheet is open, share does nothing; its callback frees the button.
    h.advance(0.35);
    tapButton(3);
    EXPECT_EQ(hostCalls("showLoadingBar"), 1u);
    native_entry::saveShareCallback();
    EXPECT_FALSE(isShareRunning);
    tapButton(3);
    EXPECT_EQ(hostCalls("showLoadingBar"), 2u);
    // The director was given a plain pointer, and the renderer is destroyed at the end of this
    // test, so it is detached first.
    h.director().setRenderer(nullptr);
}

// No renderer is installed here, unlike in the test above, and the capture fails within the tap.
// The loading bar count reaches 2 only if the second tap gets through as well.
TEST_F(SettingPanelTest, FailedCaptureBringsTheOverlayBackAndFreesTheShareButton) {
    openFan();
    tapButton(3);
    EXPECT_FALSE(isShareRunning);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(hostCalls("sharePhoto"), 0u);
    EXPECT_FLOAT_EQ(scene->getScaleY(), 1.0f) << "no banner: full height";
    h.advance(0.35);
    tapButton(3);
    EXPECT_EQ(hostCalls("showLoadingBar"), 2u);
}

TEST_F(SettingPanelTest, AShareThatCannotBeSavedKeepsTheOldPictureAndOpensNoSheet) {
    auto renderer = hearth::SdlRenderer::createSoftware(1024, 768);
    ASSERT_NE(renderer, nullptr);
    h.director().setRenderer(renderer.get());
    const std::string path = h.writableDir() + "/Saved_Image.png";
    const auto contents = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // A directory is listed in no particular order; sorting lets the whole list be compared at
    // once.
    const auto entries = [this] {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(h.writableDir()))
            names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    };
    openFan();
    tapButton(3);
    ASSERT_EQ(hostCalls("sharePhoto"), 1u);
    // Without the callback the share flag would stay set and the taps in the cases below would be
    // ignored.
    native_entry::saveShareCallback();
    const std::string oldPicture = contents(path);
    // Shows that a real picture was saved, and one well above the limit of 256 used by the first
    // case.
    ASSERT_GT(oldPicture.size(), 1000u);

    // breakIt runs just before the tap and mendIt just after it, ahead of the common checks, so
    // mendIt must also remove whatever breakIt left in the directory.
    struct Case {
        const char* name;
        std::function<void()> breakIt, mendIt;
    };
    const std::string victim = h.writableDir() + "/victim.txt";
    // The limit lasts as long as this object, so resetting the pointer lifts it.
    std::unique_ptr<hearth::testing_support::FileSizeLimit> fullDisk;
    const Case cases[] = {
        {"the disk is full",
         [&] { fullDisk = std::make_unique<hearth::testing_support::FileSizeLimit>(256); },
         [&] { fullDisk.reset(); }},
        {"a symbolic link at the picture's path",
         [&] {
             std::ofstream(victim) << "precious";
             std::filesystem::rename(path, path + ".kept");
             std::filesystem::create_symlink(victim, path);
         },
         [&] {
             EXPECT_EQ(contents(victim), "precious") << "written through the link";
             // Removing a symbolic link removes the link itself and not the file it points to, so
             // the victim needs its own removal before the picture is moved back.
             std::filesystem::remove(path);
             std::filesystem::remove(victim);
             std::filesystem::rename(path + ".kept", path);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the share button time to accept taps again after the previous one.
        h.advance(0.35);
        const int warnings = h.warnings();
        c.breakIt();
        tapButton(3);
        c.mendIt();
        EXPECT_EQ(hostCalls("sharePhoto"), 1u) << "no sheet for a picture that is not there";
        EXPECT_FALSE(isShareRunning) << "the share button works again";
        EXPECT_TRUE(panel->isVisible());
        EXPECT_GE(h.warnings() - warnings, 1);
        // Compared inside EXPECT_TRUE so that a failure does not print the binary contents.
        EXPECT_TRUE(contents(path) == oldPicture) << "the previous picture is gone";
        EXPECT_EQ(entries(), (std::vector<std::string>{"Saved_Image.png"})) << "no temporary left";
    }

    h.advance(0.35);
    tapButton(3);
    // One more share must work after both failures; the count rises from 1 to 2.
    EXPECT_EQ(hostCalls("sharePhoto"), 2u);
    h.director().setRenderer(nullptr);
}

}  // namespace
