/*
 * Puts four toppings on each of four bases, two for each button. A touch reaches onTouchesBegan,
 * which stores touch_point, and then touchBegan, which tests the buttons against it; the chosen
 * button method calls drop_pair and moves the plate on. create_pizza adds the toppings hidden and
 * drop_pair reveals them as the flying sprite lands, so plates[pizza_count] and plate_parts must
 * belong to the same base. The right button also ends the cycle, with the finale at base 4 and a
 * scheduled create_pizza before that.
 */
#include "game/scenes/production/Phase_6.h"

#include <cstdio>
#include <string>

#include "game/app/DesignCoordinates.h"
#include "game/app/Globals.h"
#include "game/app/Random.h"
#include "game/frame/SceneKit.h"
#include "game/frame/SceneLayout.h"
#include "game/frame/helper_class.h"
#include "hearth/input/EventListener.h"
#include "hearth/scene/Sprite.h"
#include "hearth/time/DelayTime.h"
#include "hearth/time/InstantActions.h"
#include "hearth/time/MoveActions.h"
#include "hearth/time/ScaleActions.h"
#include "hearth/time/Sequence.h"
#include "hearth/time/Spawn.h"

using hearth::CallFunc;
using hearth::DelayTime;
using hearth::MoveTo;
using hearth::ScaleTo;
using hearth::Sequence;
using hearth::Sprite;
using hearth::Vec2;

namespace {

/// "Pizza_%d_part_<part>.png" for the pizza chosen on the selection belt.
std::string partFile(int part) {
    char file[64];
    // Pizza 2 and part 3 give "Pizza_2_part_3.png". The returned string owns a copy, since the
    // local buffer ends with the call.
    std::snprintf(file, sizeof file, "Pizza_%d_part_%d.png", which_pizza, part);
    return file;
}

/// The button looks pressed for 3.5 s.
void press(Sprite* button) {
    // The texture named up is the pressed look and the one named down the resting look. 3.5 s is
    // also when the plate leaves.
    button->setTexture("Phase_2_machine_button_up.png");
    button->stopAllActions();
    button->runAction(Sequence::create(DelayTime::create(3.5f), CallFunc::create([button] {
                                           button->setTexture("Phase_2_machine_button_down.png");
                                       })));
}

/// One flight of a dropper: grow on the way to `target`, vanish, and wait at home at scale 0.
hearth::FiniteTimeAction* flight(Vec2 target, Vec2 home) {
    // Growth and travel share the same 0.5 s; the steps after that take no time. The sprite goes
    // to hiddenPoint() first, so it is out of view while it is shrunk and put back.
    return Sequence::create(
        hearth::Spawn::create(ScaleTo::create(0.5f, 1.0f), MoveTo::create(0.5f, target)),
        MoveTo::create(0.0f, hiddenPoint()), ScaleTo::create(0.0f, 0.0f),
        MoveTo::create(0.0f, home));
}

}  // namespace

hearth::Scene* Phase_6::createScene() {
    return SceneFrame::createScene<Phase_6>();
}

bool Phase_6::init() {
    if (!openScene({.scene = SceneId::Phase_6, .helper = &help_phase_6, .startingValues = [this] {
                        pizza_count = 0;
                    }}))
        return false;

    // clang-format off
    layOut(this, {
        {.field = &bg, .image = "Phase_2_bg.png", .at = {512, 384}},
        {.field = &machine_left, .image = "Phase_2_Machine_main.png", .at = {370, 589}},
        {.field = &machine_right, .image = "Phase_2_Machine_main.png", .at = {869, 597}},
        {.field = &machine_back, .image = "Phase_6_Machine_back.png", .at = {498, 546}},
        {.field = &machine_top, .image = "Phase_6_Machine_up.png", .at = {499, 547}, .z = 2},
    });
    // clang-format on
    // Each hopper shows one of the nine vegetables, picked afresh.
    const Vec2 hoppers[6] = {{139, 595}, {166, 585}, {237, 585},
                             {651, 578}, {679, 577}, {757, 592}};
    for (int i = 0; i < 6; ++i) {
        char file[40];
        // The remainder, 0 to 8, plus 1 gives 1 to 9. The hoppers draw independently, so the same
        // vegetable can appear twice.
        std::snprintf(file, sizeof file, "Phase_6_machine_vegis_%u.png",
                      static_cast<unsigned>(arc4random() % 9 + 1));
        hopper_vegetables[i] =
            addSprite(this, file, designPoint(hoppers[i].x, hoppers[i].y), 0.75f, 0);
    }
    // clang-format off
    layOut(this, {
        {.field = &button_left, .image = "Phase_2_machine_button_down.png", .at = {376, 392}},
        {.field = &button_right, .image = "Phase_2_machine_button_down.png", .at = {912, 392}},
    });
    // clang-format on
    const BeltParts belt = addBelt();
    roller_back = belt.back;
    roller_wheels = belt.rollers;
    // The droppers laid out after this sit at z-order 1, over the plates at 0 and under the
    // machine top at 2. The temporary strings from partFile() live until that layOut call returns.
    create_pizza();
    // clang-format off
    layOut(this, {
        {.field = &dropper_left, .image = partFile(1).c_str(), .at = {185, 400}, .scale = 0, .z = 1},
        {.field = &dropper_right, .image = partFile(3).c_str(), .at = {700, 400}, .scale = 0, .z = 1},
        nextButtonRow(),
    });
    // clang-format on

    hint(375, 470, 375, 430, 3.5f);  // at the left button
    addKeyboardListener();
    squeeze({{roller_back, 1.2f}});
    scheduleUpdate();
    beltStopsAfter(3.5f);
    startUpGuard(bg, 3.5f);
    adCheck();
    return true;
}

void Phase_6::create_pizza() {
    ++pizza_count;
    Sprite* plate =
        addSprite(this, "Phasse_6_pizza_plate.png", designPoint(-300, 154), uniformScale(), 0);
    plates[pizza_count] = plate;
    plate->setTag(pizza_count);
    plate->stopAllActions();
    plate->runAction(
        Sequence::create(DelayTime::create(0.5f), MoveTo::create(3.0f, designPoint(184, 154))));
    for (int part = 1; part <= 4; ++part) {
        // Part 1 goes in index 0. The parts are already in place at full size, so a landing needs
        // no more than a Show.
        plate_parts[part - 1] =
            addSprite(plate, partFile(part).c_str(), designPoint(120, 51), 1.0f);
        plate_parts[part - 1]->setVisible(false);
    }
}

void Phase_6::drop_pair(Sprite* dropper, int firstPart, Vec2 home) {
    // Read once, at the press: the plate must stand still until the second landing at 3.0 s, and
    // both callers hold it until 3.5 s.
    const Vec2 target = plates[pizza_count]->getPosition();
    const std::string first = partFile(firstPart);
    const std::string second = partFile(firstPart + 1);

    dropper->stopAllActions();
    dropper->runAction(Sequence::create(DelayTime::create(0.5f), flight(target, home)));
    // Runs beside the sequence above without overlap: the first flight takes 0.5 to 1.0 s, the
    // texture changes at 2.0 s and the second flight takes 2.5 to 3.0 s. The lambdas copy the file
    // names because they run after this method has returned.
    dropper->runAction(
        Sequence::create(DelayTime::create(2.0f),
                         CallFunc::create([dropper, second] { dropper->setTexture(second); }),
                         DelayTime::create(0.5f), flight(target, home),
                         CallFunc::create([dropper, first] { dropper->setTexture(first); })));

    Sprite* landsFirst = plate_parts[firstPart - 1];
    landsFirst->stopAllActions();
    landsFirst->runAction(Sequence::create(DelayTime::create(1.0f), hearth::Show::create()));
    Sprite* landsSecond = plate_parts[firstPart];
    landsSecond->stopAllActions();
    landsSecond->runAction(Sequence::create(DelayTime::create(3.0f), hearth::Show::create()));
}

void Phase_6::onTouchesBegan(const std::vector<hearth::Touch*>& touches, hearth::Event* event) {
    if (isReviewRunning)
        return;
    // Without a value the earlier point stays. The store comes before the frame's entry because
    // touchBegan reads touch_point instead of its argument.
    if (const std::optional<Vec2> point = lastTouchInLayer(touches))
        touch_point = *point;
    SceneFrame::onTouchesBegan(touches, event);
}

void Phase_6::touchBegan(Vec2) {  // touch_point holds it
    if (button_left->getBoundingBox().containsPoint(touch_point)) {
        left_button();
    } else if (button_right->getBoundingBox().containsPoint(touch_point)) {
        right_button();
    } else {
        nextButtonTapped(touch_point);
    }
}

void Phase_6::left_button() {
    helper_class::Tap_sound();
    help_phase_6->hide_hint();
    press(button_left);
    drop_pair(dropper_left, 1, designPoint(185, 400));
    Sprite* plate = plates[pizza_count];
    help_phase_6->parti_main(plate->getPosition(), 3.0f);
    touchLock(5.0f);
    beltStartsAfter(3.5f);
    beltStopsAfter(5.0f);
    hint(912, 470, 912, 430, 5.0f);  // at the right button
    plate->stopAllActions();
    // Leaves after the second landing and arrives at 3.5 + 1.5 = 5.0 s, the time also given to the
    // belt stop, the lock and the hint.
    plate->runAction(
        Sequence::create(DelayTime::create(3.5f), MoveTo::create(1.5f, designPoint(703, 156))));
}

void Phase_6::right_button() {
    helper_class::Tap_sound();
    help_phase_6->hide_hint();
    press(button_right);
    drop_pair(dropper_right, 3, designPoint(700, 400));
    Sprite* plate = plates[pizza_count];
    help_phase_6->parti_main(plate->getPosition(), 3.0f);
    plate->stopAllActions();
    plate->runAction(
        Sequence::create(DelayTime::create(3.5f), MoveTo::create(1.5f, designPoint(1300, 156))));
    beltStartsAfter(3.5f);
    touch_listener->setEnabled(false);

    if (pizza_count == 4) {
        touchLock(5.0f);
        // The belt keeps running from here on.
        finale(5.0f, 4.0f);
    } else {
        touchLock(7.75f);
        beltStopsAfter(7.75f);
        hint(375, 470, 375, 430, 7.75f);  // back at the left button
        // The new base is created at 4.0 s and arrives at 7.5 s, a quarter second before the belt
        // stop and the hint. Both landings are over by 4.0 s, so plate_parts can pass to the new
        // plate.
        scheduleOnce([this](float) { create_pizza(); }, 4.0f, "create_pizza");
    }
}
