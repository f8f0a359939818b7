/*
 * Repeats one cycle four times: a ball rides in and stops, a first pull takes it into the press,
 * and a second sends its plate away and calls for the next ball. touchBegan chooses the pull by
 * the handle's opacity, `ball_index` picks the current ball and plate, and `press_count` ends the
 * cycle. The belt moves only while per-frame updates are scheduled, so every ride pairs a
 * scheduleUpdate with a later phase_3_unschedules.
 */
#include "game/scenes/production/Phase_3.h"

#include <cmath>

#include "game/app/DesignCoordinates.h"
#include "game/app/Globals.h"
#include "game/frame/SceneKit.h"
#include "game/frame/SceneLayout.h"
#include "game/frame/helper_class.h"
#include "hearth/scene/Sprite.h"
#include "hearth/time/DelayTime.h"
#include "hearth/time/InstantActions.h"
#include "hearth/time/MoveActions.h"
#include "hearth/time/RotateActions.h"
#include "hearth/time/Sequence.h"

using hearth::CallFunc;
using hearth::DelayTime;
using hearth::MoveTo;
using hearth::RotateTo;
using hearth::Sequence;
using hearth::Sprite;
using hearth::Vec2;

namespace {

/// The hand on the handle, for a first pull.
void handleHint(float delay) {
    hintBetween(help_phase_3, 502, 320, 502, 280, delay);
}

/// The light changes half a second into the pull, when the handle is half way round.
void switchLight(Sprite* light, const char* file) {
    light->stopAllActions();
    light->runAction(Sequence::create(
        DelayTime::create(0.5f), CallFunc::create([light, file] { light->setTexture(file); })));
}

}  // namespace

hearth::Scene* Phase_3::createScene() {
    return SceneFrame::createScene<Phase_3>();
}

bool Phase_3::init() {
    if (!openScene({.scene = SceneId::Phase_3, .helper = &help_phase_3, .startingValues = [this] {
                        ball_index = 0;
                    }}))
        return false;

    layOut(this, {{.field = &bg, .image = "Phase_3_bg.png", .at = {512, 384}}});
    const BeltParts belt = addBelt();
    belt_back = belt.back;
    rollers = belt.rollers;
    create_pizza_ball();
    // clang-format off
    layOut(this, {
        {.field = &press_body, .image = "Phase_3_machine_main.png", .at = {509, 227}, .z = 2},
        {.field = &press_light, .image = "Phase_3_machine_red_light.png", .at = {574, 265}, .z = 2},
        {.field = &press_handle, .image = "Phase_3_machine_handle.png", .at = {506, 228},
         .anchor = Vec2{0.5f, 0.95f}, .z = 2},
        nextButtonRow(),
    });
    // clang-format on

    handleHint(4.0f);  // once the first ball has arrived
    addKeyboardListener();
    squeeze({{bg, 1.2f}, {belt_back, 1.2f}});
    scheduleUpdate();
    startUpGuard(bg, 4.0f);
    adCheck();
    return true;
}

void Phase_3::phase_3_unschedules() {
    unscheduleUpdate();
}

void Phase_3::create_pizza_ball() {
    // Raised before use, so slot 0 stays null and the fourth ball takes slot 4, the last one in
    // both arrays.
    const auto n = static_cast<std::size_t>(++ball_index);
    const float s = uniformScale();
    balls[n] = addSprite(this, "Phase_3_dough_ball.png", designPoint(-300, 161), s, 0);
    plates[n] = addSprite(this, "Phase_3_dough_plate.png", designPoint(510, 158), s, 0);
    balls[n]->stopAllActions();
    balls[n]->runAction(MoveTo::create(4.0f, designPoint(295, 161)));
    // Matches the ball's 4 s ride. Starting the belt is left to the callers: init and second_pull
    // both schedule the update.
    scheduleOnce([this](float) { phase_3_unschedules(); }, 4.0f, "phase_3_unschedules");
}

void Phase_3::touchBegan(Vec2 point) {
    if (isReviewRunning)
        return;
    // At opacity 250 neither pull matches, but the touch still ends here and does not reach the
    // next button.
    if (press_handle->getBoundingBox().containsPoint(point)) {
        if (press_handle->getOpacity() == 255)
            first_pull();
        else if (press_handle->getOpacity() == 254)
            second_pull();
        return;
    }
    nextButtonTapped(point);
}

void Phase_3::first_pull() {
    const auto n = static_cast<std::size_t>(ball_index);
    scheduleUpdate();
    help_phase_3->hide_hint();
    // The hand points 80 units higher than in handleHint, because the half turn swings the handle
    // up around its pivot near the top edge.
    hint(502, 400, 502, 360, 1.0f);
    helper_class::Tap_sound();
    press_handle->stopAllActions();
    // The last pull left it at 360; from the same-looking 0 the half turn to 180 goes on in
    // the same direction instead of back the way it came.
    press_handle->setRotation(std::fmod(press_handle->getRotation(), 360.0f));
    press_handle->runAction(RotateTo::create(0.5f, 180.0f));
    help_phase_3->parti_main(press_body->getPosition(), 0.2f);
    switchLight(press_light, "Phase_3_machine_green_light.png");
    // The lock set by second_pull ends at 4.3 s while the ball arrives at 0.5 + 4 = 4.5 s, so a
    // quick pull can catch it still riding in.
    balls[n]->stopAllActions();
    // Once at the press the ball vanishes in no time, leaving the plate that was waiting at the
    // same x.
    balls[n]->runAction(Sequence::create(MoveTo::create(1.0f, Vec2(510 * scaleFactorX(), 161)),
                                         MoveTo::create(0.0f, hiddenPoint())));
    touchLock(1.0f);
    scheduleOnce([this](float) { phase_3_unschedules(); }, 1.0f, "phase_3_unschedules");
    // From here the next tap on the handle goes to second_pull.
    press_handle->setOpacity(254);
}

void Phase_3::second_pull() {
    const auto n = static_cast<std::size_t>(ball_index);
    scheduleUpdate();
    help_phase_3->parti_main(press_body->getPosition(), 0.2f);
    help_phase_3->hide_hint();
    ++press_count;
    press_handle->stopAllActions();
    // The target is 360 and not 0, so the handle completes the circle instead of swinging back.
    press_handle->runAction(RotateTo::create(0.5f, 360.0f));
    switchLight(press_light, "Phase_3_machine_red_light.png");
    plates[n]->stopAllActions();
    plates[n]->runAction(MoveTo::create(3.0f, Vec2(1300 * scaleFactorX(), 161)));

    // The count was raised above, so this is the fourth pull itself. No further ball is made, and
    // the belt has to be stopped here, since create_pizza_ball will not set that timer.
    if (press_count == 4) {
        scheduleOnce([this](float) { phase_3_unschedules(); }, 3.0f, "phase_3_unschedules");
        finale(3.0f, 3.0f, 2.0f);
        touchLock(3.0f);
        press_handle->setOpacity(250);
    } else {
        touchLock(4.3f);
        handleHint(4.3f);
        scheduleOnce([this](float) { create_pizza_ball(); }, 0.5f, "create_pizza_ball");
        // Ready for a first pull again; the touch lock, not the opacity, covers the time until the
        // next ball is nearly there.
        press_handle->setOpacity(255);
    }
}
