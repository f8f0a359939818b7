/*
 * Runs a two-step cycle for each of four bases: one lever sauces the base and moves it on, the
 * other sauces it again and sends it away. step decides which lever answers, and pizza_count
 * selects the plate both levers work on. create_pizza points chilli_layer and mayo_layer at the
 * new plate's sauces, so it has to run before a lever is pulled; init calls it once and mayo_lever
 * schedules the rest. Each lever starts its animations and timers together, kept in step by
 * delays.
 */
#include "game/scenes/production/Phase_5.h"

#include "game/app/DesignCoordinates.h"
#include "game/app/Globals.h"
#include "game/frame/SceneKit.h"
#include "game/frame/SceneLayout.h"
#include "game/frame/helper_class.h"
#include "hearth/input/EventListener.h"
#include "hearth/scene/Sprite.h"
#include "hearth/time/Animate.h"
#include "hearth/time/DelayTime.h"
#include "hearth/time/InstantActions.h"
#include "hearth/time/MoveActions.h"
#include "hearth/time/RotateActions.h"
#include "hearth/time/ScaleActions.h"
#include "hearth/time/Sequence.h"

using hearth::CallFunc;
using hearth::DelayTime;
using hearth::MoveTo;
using hearth::RotateTo;
using hearth::ScaleTo;
using hearth::Sequence;
using hearth::Sprite;
using hearth::Vec2;

namespace {

/// The lever goes down at once and comes back up 2.75 s later, when the pouring is done.
void pull(Sprite* handle) {
    handle->stopAllActions();
    // Both levers are anchored at 0.05 of their width, so the turn swings them about one end
    // instead of the middle.
    handle->runAction(RotateTo::create(0.25f, 90.0f));
    handle->runAction(Sequence::create(DelayTime::create(2.75f), CallFunc::create([handle] {
                                           handle->runAction(RotateTo::create(0.25f, 0.0f));
                                       })));
}

/// The head pours for five rounds of its two frames, then goes idle.
void pour(Sprite* spout, const char* frames) {
    spout->stopAllActions();
    // The spout is laid out invisible, so Show must come before the frames. Ten frames of 0.22 s
    // after the 0.25 s wait end at 2.45 s, before the lever rises at 2.75 s.
    spout->runAction(Sequence::create(DelayTime::create(0.25f), hearth::Show::create(),
                                      frameAnimation(frames, 1, 2, 0.22f, 5),
                                      hearth::Hide::create()));
}

/// The sauce spreads over the base while the head pours.
void spread(Sprite* sauce) {
    sauce->stopAllActions();
    // 0.25 + 2.5 s brings the sauce to full size at 2.75 s, the moment the plate starts to move.
    sauce->runAction(Sequence::create(DelayTime::create(0.25f), ScaleTo::create(2.5f, 1.0f)));
}

}  // namespace

hearth::Scene* Phase_5::createScene() {
    return SceneFrame::createScene<Phase_5>();
}

bool Phase_5::init() {
    if (!openScene({.scene = SceneId::Phase_5, .helper = &help_level_5, .startingValues = [this] {
                        step = 1;
                    }}))
        return false;

    layOut(this, {{.field = &bg, .image = "Phasse_5_bg.png", .at = {512, 384}}});
    const BeltParts belt = addBelt();
    roller_back = belt.back;
    roller_wheels = belt.rollers;
    // clang-format off
    layOut(this, {
        {.field = &machine_body, .image = "Phasse_5_machine_main.png", .at = {486, 515}},
        {.field = &chilli_handle, .image = "Phasse_5_machine_handel_1.png", .at = {317, 428},
         .anchor = Vec2{0.05f, 0.5f}},
        {.field = &mayo_handle, .image = "Phasse_5_machine_handel_2.png", .at = {848, 428},
         .anchor = Vec2{0.05f, 0.5f}},
        {.field = &chilli_spout, .image = "Phasse_5_chilli_ani_machine_1.png", .at = {209, 232},
         .z = 2, .visible = false},
        {.field = &mayo_spout, .image = "Phasse_5_mayonise_machine_ani_1.png", .at = {741, 232},
         .z = 2, .visible = false},
    });
    // clang-format on
    create_pizza();
    layOut(this, {nextButtonRow()});

    hint(360, 520, 360, 480, 3.5f);  // at the chilli lever
    addKeyboardListener();
    squeeze({{roller_back, 1.2f}});
    scheduleUpdate();
    // A wait of 0.5 s and a ride of 3.0 s put the first plate under the head at 3.5 s, the time
    // also used for the hint and the guard.
    beltStopsAfter(3.5f);
    startUpGuard(bg, 3.5f);
    return true;
}

void Phase_5::create_pizza() {
    ++pizza_count;
    Sprite* plate =
        addSprite(this, "Phasse_5_pizza_plate.png", designPoint(-300, 179), uniformScale(), 0);
    plates[pizza_count] = plate;
    plate->setTag(pizza_count);
    plate->stopAllActions();
    plate->runAction(
        Sequence::create(DelayTime::create(0.5f), MoveTo::create(3.0f, designPoint(207, 156))));
    // As children of the plate the sauces travel with it. Scale 0 keeps them out of sight until
    // spread() grows them.
    chilli_layer = addSprite(plate, "Phasse_5_chilli_ani_4.png", designPoint(130, 64), 0.0f);
    mayo_layer = addSprite(plate, "Phasse_5_mayonise_ani_4.png", designPoint(130, 64), 0.0f);
}

void Phase_5::touchBegan(Vec2 point) {
    touch_point = point;

    // A lever touched out of turn fails its step test and falls through to the next-button check,
    // so nothing is poured.
    if (chilli_handle->getBoundingBox().containsPoint(touch_point) && step == 1) {
        chilli_lever();
    } else if (mayo_handle->getBoundingBox().containsPoint(touch_point) && step == 2) {
        mayo_lever();
    } else {
        nextButtonTapped(touch_point);
    }
}

void Phase_5::chilli_lever() {
    step = 2;
    helper_class::Tap_sound();
    help_level_5->parti_main(designPoint(212, 487), 2.75f);
    help_level_5->hide_hint();
    hint(890, 520, 890, 480, 4.5f);  // at the mayonnaise lever
    pull(chilli_handle);
    pour(chilli_spout, "Phasse_5_chilli_ani_machine_%d.png");
    spread(chilli_layer);
    Sprite* plate = plates[pizza_count];
    plate->stopAllActions();
    plate->runAction(
        Sequence::create(DelayTime::create(2.75f), MoveTo::create(1.5f, designPoint(742, 156))));
    // The plate moves from 2.75 to 4.25 s; the belt stop, the hint and the touch lock use 4.5 s,
    // just after it has arrived.
    beltStartsAfter(2.75f);
    beltStopsAfter(4.5f);
    touchLock(4.5f);
}

void Phase_5::mayo_lever() {
    step = 1;
    help_level_5->hide_hint();
    helper_class::Tap_sound();
    pull(mayo_handle);
    pour(mayo_spout, "Phasse_5_mayonise_machine_ani_%d.png");
    spread(mayo_layer);
    help_level_5->parti_main(designPoint(746, 448), 2.75f);
    Sprite* plate = plates[pizza_count];
    plate->stopAllActions();
    plate->runAction(
        Sequence::create(DelayTime::create(2.75f), MoveTo::create(1.5f, designPoint(1300, 156))));
    beltStartsAfter(2.75f);

    if (pizza_count == 4) {
        finale(3.0f, 2.0f);
        // The belt keeps running from here on.
        touchLock(3.0f);
    } else {
        beltStopsAfter(6.0f);
        hint(360, 520, 360, 480, 6.0f);  // back at the chilli lever
        // pizza_count moves on at 2.75 s, just as the old plate leaves. Its ride is an action on
        // the sprite itself, so the change does not affect it.
        scheduleOnce([this](float) { create_pizza(); }, 2.75f, "create_pizza");
        touchLock(6.0f);
    }
}
