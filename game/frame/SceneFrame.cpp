/*
 * Carries a scene from opening to leaving. openScene must succeed first, since it makes the touch
 * listener and the helper that the lock, the hint and the finale use without checking. Touches
 * come in through the listener, are turned into a layer point and reach the scene's own touch
 * hooks. Leaving runs from the next button through leaveAfter, which locks touches and waits on a
 * timer keyed "navigate_main"; the back key cancels that timer before it follows its own edge.
 */
#include "game/frame/SceneFrame.h"

#include "game/app/Globals.h"
#include "game/app/ScenePictures.h"
#include "game/bridge/CommanBridge.h"
#include "game/bridge/RatePopup.h"
#include "game/bridge/SettingPanel.h"
#include "game/frame/SceneKit.h"
#include "game/frame/helper_class.h"
#include "hearth/base/Assert.h"
#include "hearth/base/Log.h"
#include "hearth/director/Director.h"
#include "hearth/input/EventDispatcher.h"
#include "hearth/input/EventListener.h"
#include "hearth/input/Touch.h"
#include "hearth/scene/Sprite.h"
#include "hearth/services/UserDefault.h"
#include "hearth/time/DelayTime.h"
#include "hearth/time/InstantActions.h"
#include "hearth/time/Sequence.h"

namespace {

hearth::EventDispatcher* dispatcher() {
    return hearth::Director::getInstance()->getEventDispatcher();
}

}  // namespace

bool SceneFrame::openScene(const Opening& opening) {
    hearth::log("LEvel Screen1");
    if (!Layer::init())
        return false;
    // Stored early because leaveAfter, navigate_main and the back key look up the chain by this
    // id.
    scene_id_ = opening.scene;
    if (opening.startingValues)
        opening.startingValues();

    if (opening.hasOverlay) {
        settings_panel = SettingPanel::create();
        addChild(settings_panel, 1001);
        settings_panel->setPosition(opening.overlayPosition);
    }

    hearth::UserDefault::getInstance()->setIntegerForKey("Level_1_open", 1);
    hearth::UserDefault::getInstance()->flush();

    touch_listener = addTouchesListener();
    touch_listener->setEnabled(true);

    // On a sub-layer, z-order 101 ranks the helper within that sub-layer alone; against the
    // scene's other children it counts as 0. Added directly, it lies above content below 101 and
    // under the overlay at 1001.
    hearth::Node* helperParent = this;
    if (opening.helperOnSubLayer) {
        helperParent = hearth::Layer::create();
        addChild(helperParent, 0);
    }
    HEARTH_ASSERT(opening.helper != nullptr, "every framed scene names its helper global");
    helper_ = helper_class::create();
    *opening.helper = helper_;
    helperParent->addChild(helper_, 101);
    // The hand has to exist before the first hint, because one_way_hint works on it directly.
    helper_->Hint_main();
    return true;
}

void SceneFrame::addKeyboardListener() {
    auto* listener = hearth::EventListenerKeyboard::create();
    listener->onKeyReleased = [this](hearth::KeyCode key, hearth::Event* event) {
        onKeyReleased(key, event);
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// The given scales are absolute and multiply with the layer's 0.85: a child set to 1.2 ends up at
// 0.85 * 1.2 = 1.02 of its image width, while one left at 1 shrinks to 0.85.
void SceneFrame::squeeze(const std::vector<Stretch>& stretched) {
    setScaleX(0.85f);
    for (const auto& [node, scaleX] : stretched)
        node->setScaleX(scaleX);
}

void SceneFrame::startUpGuard(hearth::Node* sprite, float delay) {
    guard_sprite_ = sprite;
    // guardRunning counts the sprite's actions, so older ones are stopped to leave the delay as
    // the sole one. An action started on this sprite later prolongs the guard, and an endless one
    // would keep touches from ever beginning.
    sprite->stopAllActions();
    sprite->runAction(hearth::DelayTime::create(delay));
}

void SceneFrame::adCheck() {
    isReviewRunning = false;
    // The popup comes in one frame, full screen: decoded meanwhile, it costs that frame nothing.
    if (CommanBridge::getInstance()->reviewPopUpComesNext())
        RatePopup::decodePicturesAhead();
    // The wait is an action on the layer itself, so a call that stops the layer's actions within
    // 0.7 s, as praiseAfter does, cancels the ad.
    runAction(hearth::Sequence::create(
        hearth::DelayTime::create(0.7f), hearth::CallFunc::create([this] {
            // A scene already leaving still runs through its transition; a popup put on that
            // transition would vanish with it and leave the next scene believing it open.
            if (getParent() == hearth::Director::getInstance()->getRunningScene())
                CommanBridge::getInstance()->showFullAd();
        })));
}

void SceneFrame::setTouche(float) {
    touch_listener->setEnabled(true);
}

void SceneFrame::setToucheOff(float t) {
    // A timer still pending under this key would keep its earlier time. With 0.5 s locks at 0 s
    // and 0.3 s, removing the first one moves the unlock from 0.5 s to 0.8 s.
    unschedule("setTouche");
    scheduleOnce([this](float dt) { setTouche(dt); }, t, "setTouche");
}

// The latest call decides even when it is shorter: a 2 s lock followed at once by a 0.5 s lock
// ends after 0.5 s.
void SceneFrame::touchLock(float t) {
    touch_listener->setEnabled(false);
    setToucheOff(t);
}

std::optional<hearth::Vec2> SceneFrame::lastTouchInLayer(
    const std::vector<hearth::Touch*>& touches) const {
    if (touches.empty())
        return std::nullopt;
    // View coordinates are first converted to GL ones, then the layer's own transform is undone,
    // squeeze included, so the point can be compared with the bounding boxes of the layer's direct
    // children.
    const hearth::Vec2 gl =
        hearth::Director::getInstance()->convertToGL(touches.back()->getLocationInView());
    return convertToNodeSpace(gl);
}

bool SceneFrame::guardRunning() const {
    return guard_sprite_ != nullptr && guard_sprite_->getNumberOfRunningActions() > 0;
}

SpriteRow SceneFrame::nextButtonRow(hearth::Vec2 at, int z) {
    // The row carries the address of this scene's field, and next_button stays null until the row
    // is laid out. The pulse starts then too, while the button is still hidden.
    return {.field = &next_button,
            .image = "Level_next_btn.png",
            .at = at,
            .scale = 1,
            .pulsing = true,
            .z = z,
            .visible = false};
}

bool SceneFrame::nextButtonTapped(hearth::Vec2 point) {
    // The box is in the parent's space, which matches `point` because the button's row puts it
    // directly on the layer. It also follows the pulse: a 200 unit wide picture is hit over 180
    // units at its smallest.
    if (next_button == nullptr || !next_button->isVisible() ||
        !next_button->getBoundingBox().containsPoint(point))
        return false;
    helper_class::Tap_sound();
    leaveAfter([this] { navigate_main(); });
    return true;
}

// The timer key is the same whatever `move` does, which lets the back key cancel a scene's own
// choice as well. The prefetch follows the chain's next edge, even if `move` leads elsewhere.
void SceneFrame::leaveAfter(std::function<void()> move) {
    touchLock(0.5f);
    // The next scene opens in 0.5 s: its pictures can be decoded meanwhile.
    if (const auto& next = sceneLink(scene_id_).next)
        prefetchScenePictures(next->to);
    scheduleOnce([move = std::move(move)](float) { move(); }, 0.5f, "navigate_main");
}

void SceneFrame::onKeyReleased(hearth::KeyCode key, hearth::Event*) {
    hearth::log("Key with keycode %d released", hearth::toInt(key));
    // In a scene whose chain row has no back edge the key is logged and nothing else happens, so a
    // pending move stays alive.
    if (key == hearth::KeyCode::Back && sceneLink(scene_id_).back) {
        // A move already on its way (the next button tapped less than 0.5 s ago) would still
        // fire, since this scene runs on through the transition, and undo the back key.
        unschedule("navigate_main");
        followBack(scene_id_);
    }
}

// The guard holds back the beginning of a touch but not its moves or its end, so touchMoved and
// touchEnded can arrive without a touchBegan before them.
void SceneFrame::onTouchesBegan(const std::vector<hearth::Touch*>& touches, hearth::Event*) {
    if (guardRunning())
        return;
    if (const std::optional<hearth::Vec2> point = lastTouchInLayer(touches))
        touchBegan(*point);
}

void SceneFrame::onTouchesMoved(const std::vector<hearth::Touch*>& touches, hearth::Event*) {
    if (const std::optional<hearth::Vec2> point = lastTouchInLayer(touches))
        touchMoved(*point);
}

void SceneFrame::onTouchesEnded(const std::vector<hearth::Touch*>& touches, hearth::Event*) {
    if (const std::optional<hearth::Vec2> point = lastTouchInLayer(touches))
        touchEnded(*point);
}

// Empty defaults let a scene override just the touch phases it needs.
void SceneFrame::touchBegan(hearth::Vec2) {}
void SceneFrame::touchMoved(hearth::Vec2) {}
void SceneFrame::touchEnded(hearth::Vec2) {}

void SceneFrame::navigate_main() {
    followNext(scene_id_);
}

void SceneFrame::hint(float fromX, float fromY, float toX, float toY, float delay) {
    hintBetween(helper_, fromX, fromY, toX, toY, delay);
}

// next_button must be laid out by now. Its delayed Show runs beside the pulse, and praiseAfter
// stops the layer's actions but not the button's. With cheerAt 1, praiseAt 2 and nextAt unset,
// cheer and button come at 1 s and the praise at 2 s.
void SceneFrame::finale(float cheerAt, float praiseAt, std::optional<float> nextAt) {
    helper_->parti_full_main(cheerAt);
    next_button->runAction(hearth::Sequence::create(
        hearth::DelayTime::create(nextAt.value_or(cheerAt)), hearth::Show::create()));
    praiseAfter(this, praiseAt);
}
