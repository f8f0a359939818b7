/*
 * Runs the in-game settings buttons, which lie stacked on one spot until the first of them spreads
 * the others out. Taps arrive in settingAction and are sorted by tag, whereas the back key has a
 * path of its own; it and the home button both end in navigationLevel. Delayed work runs under
 * timer names, so that a later step can cancel or replace it. Opening the fan or tapping one of
 * its buttons switches those three off for a moment, and a timer brings them back. Sharing is
 * split in two: share hides the overlay and starts a capture, and afterCaptured puts the view
 * back.
 */
#include "game/bridge/SettingPanel.h"

#include <cstdio>

#include "game/app/DesignCoordinates.h"
#include "game/app/Effects.h"
#include "game/app/GameApplication.h"
#include "game/app/Globals.h"
#include "game/app/SceneChain.h"
#include "game/bridge/CommanBridge.h"
#include "hearth/base/Log.h"
#include "hearth/base/RefPtr.h"
#include "hearth/director/Director.h"
#include "hearth/input/EventDispatcher.h"
#include "hearth/input/EventListener.h"
#include "hearth/scene/Menu.h"
#include "hearth/scene/MenuItem.h"
#include "hearth/scene/Scene.h"
#include "hearth/services/AudioEngine.h"
#include "hearth/services/UserDefault.h"
#include "hearth/time/DelayTime.h"
#include "hearth/time/InstantActions.h"
#include "hearth/time/MoveActions.h"
#include "hearth/time/ScaleActions.h"
#include "hearth/time/Sequence.h"

namespace {

// init derives tag, picture and array slot from one counter: i = 3 gives setting_3.png, tag 103
// and buttons[2]. These constants must follow that numbering, or a tap would run another button's
// action.
constexpr int kSettingsTag = 101;
constexpr int kHomeTag = 102;
constexpr int kMusicTag = 103;
constexpr int kShareTag = 104;

void tapSound() {
    playEffect("tap button.mp3");
}

hearth::Scene* runningScene() {
    return hearth::Director::getInstance()->getRunningScene();
}

}  // namespace

SettingPanel* SettingPanel::create() {
    auto* panel = new SettingPanel();
    if (!panel->init()) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool SettingPanel::init() {
    if (!Layer::init())
        return false;

    scheduleOnce([this](float) { enableKeypad(); }, 1.0f, "enableKeypad");

    // This listener covers the first second, until the timer above hands the keys to the layer's
    // own one.
    auto* keys = hearth::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](hearth::KeyCode key, hearth::Event* event) {
        onKeyReleased(key, event);
    };
    hearth::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        keys, this);
    // Recorded so that the layer can replace it at the handover; with both in place one back key
    // would be handled twice.
    recordKeyboardListener(keys);

    is_open = 0;

    for (int i = 1; i <= 4; ++i) {
        char file[32];
        std::snprintf(file, sizeof file, "setting_%d.png", i);
        auto* button = hearth::MenuItemImage::create(
            file, file, [this](hearth::Ref* sender) { settingAction(sender); });
        button->setScale(uniformScale());
        button->setTag(100 + i);
        button->setPosition(designPoint(388, 505));
        if (i > 1) {
            button->setVisible(false);
            button->setEnabled(false);
        }
        buttons[i - 1] = button;
    }

    menu = hearth::Menu::create(buttons[3], buttons[2], buttons[1], buttons[0]);
    menu->setPosition(0, 0);
    addChild(menu);

    // The loop gave the music button its "on" picture, so a scene opened with the music off needs
    // the other one here.
    buttons[2]->setNormalImage(isMusicOn ? "setting_3.png" : "Setting_3_off.png");

    disablePanel();
    return true;
}

void SettingPanel::onKeyReleased(hearth::KeyCode key, hearth::Event*) {
    if (key != hearth::KeyCode::Back)
        return;
    // A home tap less than 0.5 s ago would still fire, as the scene runs on through the
    // transition, and undo where the back key leads.
    unschedule("navigationLevel");
    setKeyboardEnabled(false);
    navigationLevel();
}

void SettingPanel::enableKeypad() {
    setKeyboardEnabled(true);
}

void SettingPanel::enablePanel() {
    for (int i = 1; i <= 3; ++i)
        buttons[i]->setEnabled(true);
}

void SettingPanel::disablePanel() {
    for (int i = 1; i <= 3; ++i)
        buttons[i]->setEnabled(false);
}

void SettingPanel::scheduleEnablePanel(float delay) {
    // The newest delay wins. Fan out at 0 s, fold at 0.4 s and fan out again at 0.75 s: the timer
    // due at 0.8 s is dropped and the buttons wake at 1.55 s, not in the middle of the second
    // move.
    unschedule("enablePanel");
    scheduleOnce([this](float) { enablePanel(); }, delay, "enablePanel");
}

void SettingPanel::jellyEffect(hearth::MenuItemImage* button) {
    const float fx = scaleFactorX();
    const float fy = scaleFactorY();
    // The last step ends at the scale init set, so repeated taps do not let the size drift. The
    // three steps take 0.3 s, during which settingAction counts the button as busy.
    button->runAction(
        hearth::Sequence::create(hearth::ScaleTo::create(0.1f, static_cast<float>(fx * 0.9), fy),
                                 hearth::ScaleTo::create(0.1f, fx, static_cast<float>(fy * 0.9)),
                                 hearth::ScaleTo::create(0.1f, uniformScale())));
}

void SettingPanel::navigationLevel() {
    follow({SceneId::LevelScreen, SceneTransition::Fade});
}

void SettingPanel::settingAction(hearth::Ref* sender) {
    auto* button = static_cast<hearth::MenuItemImage*>(sender);
    // Busy rule: a tap while the button still moves only keeps it busy a little longer.
    if (button->getTag() != kHomeTag && button->getNumberOfRunningActions() > 0) {
        // A wobble begun at 0 s and a tap at 0.2 s keep the button busy until 0.95 s; another tap
        // at 0.9 s extends that to 1.65 s.
        button->runAction(hearth::DelayTime::create(0.75f));
        return;
    }
    switch (button->getTag()) {
        case kSettingsTag:
            tapSound();
            jellyEffect(button);
            if (is_open == 1) {
                fold();
            } else {
                fanOut();
            }
            break;
        case kHomeTag:
            // Must come before the tap sound, which it would otherwise cut off as well.
            hearth::AudioEngine::getInstance()->stopAllEffects();
            tapSound();
            disablePanel();
            scheduleEnablePanel(0.3f);
            jellyEffect(button);
            // Half a second lets the 0.3 s wobble finish before the fade begins. onKeyReleased
            // cancels this timer by its name, so the two strings must stay the same.
            scheduleOnce([this](float) { navigationLevel(); }, 0.5f, "navigationLevel");
            break;
        case kMusicTag:
            toggleMusic(button);
            break;
        case kShareTag:
            share(button);
            break;
        default:
            break;
    }
}

void SettingPanel::fold() {
    is_open = 0;
    disablePanel();
    for (int i = 1; i <= 3; ++i) {
        // Ends a fan-out still under way, which would otherwise pull the button the other way.
        // Hide comes after the move, so each button stays visible until it has reached the
        // settings button; the third takes longest, 0.3 s.
        buttons[i]->stopAllActions();
        buttons[i]->runAction(hearth::Sequence::create(
            hearth::MoveTo::create(static_cast<float>(i * 0.1), buttons[0]->getPosition()),
            hearth::Hide::create()));
    }
}

void SettingPanel::fanOut() {
    // The fan opens with the tap sound doubled, both at the same moment.
    tapSound();
    is_open = 1;
    disablePanel();
    // The slowest move lasts 0.3 s, so the buttons take taps only once they have come to rest.
    scheduleEnablePanel(0.8f);
    for (int i = 1; i <= 3; ++i) {
        hearth::MenuItemImage* b = buttons[i];
        b->stopAllActions();
        const hearth::Vec2 at = b->getPosition();
        const double w = b->getContentSize().width;
        // The offset is added to where the button is now, so the fan has to start from the folded
        // spot. The settings button's wobble holds off a new tap for about as long as the slowest
        // fold takes. With a width of 100 and a factor of 0.5 the three buttons move 60, 120 and
        // 180 to the right.
        const float x = static_cast<float>(at.x + i * 1.2 * w * scaleFactorX());
        b->runAction(hearth::Sequence::create(
            hearth::Show::create(),
            hearth::MoveTo::create(static_cast<float>(i * 0.1), hearth::Vec2(x, at.y))));
    }
}

void SettingPanel::toggleMusic(hearth::MenuItemImage* button) {
    jellyEffect(button);
    if (isMusicOn) {
        // Plays ahead of the switch to silence; turning the music on makes no tap sound.
        tapSound();
        button->setNormalImage("Setting_3_off.png");
        GameApplication::setMusicStatus(0.0f);
    } else {
        button->setNormalImage("setting_3.png");
        GameApplication::setMusicStatus(1.0f);
    }
    disablePanel();
    scheduleEnablePanel(0.3f);
}

void SettingPanel::share(hearth::MenuItemImage* button) {
    if (isShareRunning)
        return;
    tapSound();
    jellyEffect(button);
    disablePanel();
    scheduleEnablePanel(0.3f);
    CommanBridge::getInstance()->showLoadingBar();
    // The overlay is hidden and the banner squeeze undone before the capture is asked for, so that
    // the saved picture shows the scene at full height and without these buttons.
    setVisible(false);
    if (hearth::Scene* scene = runningScene())
        scene->setScaleY(1.0f);
    // The overlay is kept alive until the capture reports back, even if its scene goes.
    hearth::RefPtr<SettingPanel> self(this);
    hearth::utils::captureScreen(
        [self](bool succeeded, const std::string& path) { self->afterCaptured(succeeded, path); },
        "Saved_Image.png");
    // Set after the request, which relies on the capture reporting later: a failure reported from
    // inside the call would have its reset overwritten here. While the flag is set, further share
    // taps are ignored.
    isShareRunning = true;
}

void SettingPanel::afterCaptured(bool succeeded, const std::string& path) {
    if (succeeded) {
        hearth::log(" screen shot%s", path.c_str());
        CommanBridge::getInstance()->openShareSheet(path.c_str());
    } else {
        // No share sheet will ever report back, so the share button must work again.
        isShareRunning = false;
    }
    // Puts back the squeeze that share removed: a stored 0.92 scales the scene to 0.92 again,
    // while 1 leaves it at full height. The running scene is looked up afresh, as it may have
    // changed since the tap.
    const float ratio = hearth::UserDefault::getInstance()->getFloatForKey("AdScaleRatio");
    if (ratio < 1.0f) {
        if (hearth::Scene* scene = runningScene())
            scene->setScaleY(ratio);
    }
    // Runs after success and failure alike, or a failed capture would leave the overlay hidden.
    setVisible(true);
}
