/*
 * Takes four pizzas through the oven, one at a time. create_pizza counts up and rides a raw pizza
 * in; a touch on the knob calls bake, which works on pizzas[pizza_count], sends it out and
 * schedules the next create_pizza until the fourth. bake does not check that the pizza is inside:
 * it relies on the times given to the start-up guard and the touch lock. Its steps are delays
 * counted from the touch.
 */
#include "game/scenes/production/Phase_7.h"

#include <cstdio>
#include <optional>
#include <string>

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
#include "hearth/time/Repeat.h"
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

/// "Level_main_pizza_<which_pizza><suffix>.png": the raw pizza, or the baked one.
std::string pizzaFile(const char* suffix) {
    char file[64];
    std::snprintf(file, sizeof file, "Level_main_pizza_%d%s.png", which_pizza, suffix);
    return file;
}

/// The hand over the knob, shown after `delay`.
void knobHint(float delay) {
    hintBetween(help_level_7, 709, 300, 709, 260, delay);
}

}  // namespace

hearth::Scene* Phase_7::createScene() {
    return SceneFrame::createScene<Phase_7>();
}

bool Phase_7::init() {
    if (!openScene({.scene = SceneId::Phase_7, .helper = &help_level_7, .startingValues = [this] {
                        pizza_count = 0;
                    }}))
        return false;

    layOut(this, {{.field = &bg, .image = "Phase_7_bg.png", .at = {512, 384}}});
    const BeltParts belt = addBelt(10.0f);
    roller_back = belt.back;
    roller_wheels = belt.rollers;
    // clang-format off
    layOut(this, {
        {.field = &oven, .image = "Phase_7_owen_main.png", .at = {518, 247}, .z = 2},
        {.field = &oven_knob, .image = "Phase_7_owen_button.png", .at = {709, 182}, .rotation = -50, .z = 2},
        {.field = &oven_light, .image = "Phase_7_owen_button_red.png", .at = {667, 338}, .z = 2},
        {.field = &oven_needle, .image = "Phase_7_owen_needle.png", .at = {707, 273}, .z = 2},
    });
    // clang-format on
    create_pizza();
    layOut(this, {nextButtonRow()});

    knobHint(4.5f);
    addKeyboardListener();
    squeeze({{roller_back, 1.2f}, {bg, 1.2f}});
    scheduleUpdate();
    // The first pizza waits 0.5 s and travels 4.0 s, and the belt stops with it.
    beltStopsAfter(4.5f);
    startUpGuard(bg, 4.5f);  // the first pizza is in the oven by then
    return true;
}

void Phase_7::create_pizza() {
    ++pizza_count;
    Sprite* pizza =
        addSprite(this, pizzaFile("").c_str(), designPoint(-300, 165), uniformScale(), 0);
    pizzas[pizza_count] = pizza;
    pizza->setTag(pizza_count);
    pizza->stopAllActions();
    pizza->runAction(
        Sequence::create(DelayTime::create(0.5f), MoveTo::create(4.0f, designPoint(491, 165))));

    const Vec2 puffs[3] = {{68, 203}, {146, 180}, {232, 203}};
    for (int i = 0; i < 3; ++i) {
        // The array is overwritten for each new pizza; the older puffs stay children of the pizza
        // they were made for and leave with it.
        smoke_puffs[i] =
            addSprite(pizza, "Phase_7_smoke_ani_1.png", designPoint(puffs[i].x, puffs[i].y), 1.0f);
        smoke_puffs[i]->setVisible(false);
        smoke_puffs[i]->runAction(
            hearth::RepeatForever::create(frameAnimation("Phase_7_smoke_ani_%d.png", 1, 3, 0.2f)));
    }
}

void Phase_7::touchBegan(Vec2 point) {
    touch_point = point;

    if (oven_knob->getBoundingBox().containsPoint(touch_point)) {
        bake();
    } else {
        nextButtonTapped(touch_point);
    }
}

void Phase_7::bake() {
    helper_class::Tap_sound();
    help_level_7->hide_hint();
    Sprite* pizza = pizzas[pizza_count];
    // Swapped at the touch, while the pizza at z-order 0 is behind the oven at 2, so it comes out
    // already baked.
    pizza->setTexture(pizzaFile("_backed"));
    help_level_7->parti_main(oven->getPosition(), 2.75f);
    oven_light->setTexture("Phase_7_owen_button_green.png");

    oven_knob->stopAllActions();
    // The knob rests at -50 degrees, as laid out, and starts back at 0.25 + 2.75 = 3.0 s, together
    // with the red light and the pizza's exit.
    oven_knob->runAction(Sequence::create(RotateTo::create(0.25f, 50.0f), DelayTime::create(2.75f),
                                          RotateTo::create(0.25f, -50.0f)));
    oven_light->stopAllActions();
    oven_light->runAction(Sequence::create(
        DelayTime::create(3.0f),
        CallFunc::create([this] { oven_light->setTexture("Phase_7_owen_button_red.png"); })));
    pizza->stopAllActions();
    // Rolls out from 3.0 to 4.5 s, pauses until 5.5 s and reaches 1300 at 8.5 s.
    pizza->runAction(
        Sequence::create(DelayTime::create(3.0f), MoveTo::create(1.5f, designPoint(930, 165)),
                         DelayTime::create(1.0f), MoveTo::create(3.0f, designPoint(1300, 165))));
    // The puffs are not stopped first, unlike the other sprites here, because that would end their
    // endless frame animation. They appear at 3.25 s, shortly after the pizza starts to move.
    for (Sprite* puff : smoke_puffs)
        puff->runAction(Sequence::create(DelayTime::create(3.25f), hearth::Show::create()));

    if (pizza_count == 4) {
        finale(8.0f, 7.0f);
        touchLock(8.0f);
    } else {
        knobHint(11.5f);
        touchLock(11.5f);
        // Created at 6.5 s, the next pizza needs 4.5 s and is inside at 11.0 s, half a second
        // before the hint and the belt stop.
        scheduleOnce([this](float) { create_pizza(); }, 6.5f, "create_pizza");
    }
    beltStartsAfter(3.0f);
    beltStopsAfter(11.5f);
}
