/*
 * Serves up to four bases, each sent off on a plate that the player drags under it. init lays out
 * the stack and calls create_pizza for the first base; touchBegan picks a plate, touchMoved
 * carries it, and contact with the belt area calls drop_plate, which schedules the next
 * create_pizza until the count is 4. pizza_count and drag_plate carry the state between these
 * methods. Nothing waits for an action to finish: delays counted from the same moment keep
 * sprites, belts and hints in step.
 */
#include "game/scenes/production/Phase_4.h"

#include "game/app/DesignCoordinates.h"
#include "game/app/Globals.h"
#include "game/frame/SceneKit.h"
#include "game/frame/SceneLayout.h"
#include "game/frame/helper_class.h"
#include "hearth/scene/Sprite.h"
#include "hearth/time/Animate.h"
#include "hearth/time/DelayTime.h"
#include "hearth/time/InstantActions.h"
#include "hearth/time/MoveActions.h"
#include "hearth/time/RotateActions.h"
#include "hearth/time/Sequence.h"
#include "hearth/time/Spawn.h"

using hearth::DelayTime;
using hearth::MoveTo;
using hearth::RotateTo;
using hearth::Sequence;
using hearth::Sprite;
using hearth::Vec2;

namespace {

/// The belt does not scroll: four frames, four times over (3.52 s), ending on the last frame.
hearth::Animate* beltAnimation() {
    return frameAnimation("Phase_4_machine_ani_%d.png", 1, 4, 0.22f, 4);
}

void stackHint(float delay) {
    hintBetween(help_phase_4, 880, 480, 880, 440, delay);
}

}  // namespace

hearth::Scene* Phase_4::createScene() {
    return SceneFrame::createScene<Phase_4>();
}

bool Phase_4::init() {
    if (!openScene({.scene = SceneId::Phase_4, .helper = &help_phase_4, .startingValues = [this] {
                        pizza_count = 0;
                    }}))
        return false;

    // Each plate lies 12 to 14 units above the one below it; plate 4 is the top.
    // clang-format off
    layOut(this, {
        {.field = &bg, .image = "Phasse_4_bg.png", .at = {512, 384}},
        {.field = &machine_back, .image = "Phase_4_machine_back.png", .at = {516, 81}},
        {.field = &rollers[0], .image = "Roller_round.png", .at = {136, 96}, .scale = 1},
        {.field = &rollers[1], .image = "Roller_round.png", .at = {136, 39}, .scale = 1},
        {.field = &rollers[2], .image = "Roller_round.png", .at = {426, 96}, .scale = 1},
        {.field = &rollers[3], .image = "Roller_round.png", .at = {426, 39}, .scale = 1},
        {.field = &rollers[4], .image = "Roller_round.png", .at = {700, 44}, .scale = 1},
        {.field = &rollers[5], .image = "Roller_round.png", .at = {992, 44}, .scale = 1},
        {.field = &belt_left, .image = "Phase_4_machine_ani_1.png", .at = {595, 189}, .anchor = Vec2{1, 0.5f}},
        {.field = &belt_right, .image = "Roller_ani_1.png", .at = {524, 144}, .anchor = Vec2{0, 0.5f}},
        {.field = &plates[1], .image = "Phasse_4_pizza_plate.png", .at = {882, 377}, .scale = 1, .z = 1},
        {.field = &plates[2], .image = "Phasse_4_pizza_plate.png", .at = {882, 389}, .scale = 1, .z = 1},
        {.field = &plates[3], .image = "Phasse_4_pizza_plate.png", .at = {882, 403}, .scale = 1, .z = 1},
        {.field = &plates[4], .image = "Phasse_4_pizza_plate.png", .at = {882, 415}, .scale = 1, .z = 1},
        {.field = &machine, .image = "Phasse_4_Machine.png", .at = {517, 201}, .z = 3},
    });
    // clang-format on
    create_pizza();
    layOut(this, {nextButtonRow()});

    // The base comes to rest after 0.5 + 3.0 = 3.5 s; the hint and the start-up guard use 4.0 s,
    // half a second later.
    stackHint(4.0f);

    addKeyboardListener();
    squeeze({{machine_back, 1.2f}, {belt_left, 1.2f}, {belt_right, 1.2f}});
    startUpGuard(bg, 4.0f);
    return true;
}

void Phase_4::create_pizza() {
    belt_left->stopAllActions();
    belt_left->runAction(beltAnimation());

    // Counted up first, so the first base goes in slot 1; drop_plate asks for no more after 4, the
    // last slot of the array.
    const int n = ++pizza_count;
    // Z-order 2 puts the base over a dropped plate at 1 and under the machine at 3.
    pizzas[n] = addSprite(this, "Phasse_4_pizza.png", designPoint(-300, 179), uniformScale(), 2);
    pizzas[n]->stopAllActions();
    pizzas[n]->runAction(
        Sequence::create(DelayTime::create(0.5f), MoveTo::create(3.0f, designPoint(476, 172))));
}

void Phase_4::touchBegan(Vec2 point) {
    if (nextButtonTapped(point))
        return;
    // Every plate under the finger answers, so the highest one of the stack ends up dragged.
    for (int i = 1; i <= 4; ++i) {
        if (!plates[i]->getBoundingBox().containsPoint(point))
            continue;
        helper_class::Tap_sound();
        drag_plate = i;
        help_phase_4->hide_hint();
        hint(733, 180, 733, 140, 0.0f);  // at the belt under the base
    }
}

void Phase_4::touchMoved(Vec2 point) {
    if (drag_plate == 0)
        return;
    Sprite* plate = plates[drag_plate];
    plate->setPosition(point);
    plate->setLocalZOrder(10);
    // Touching the area is enough, the finger need not lift. drop_plate clears drag_plate, so
    // later moves of the same gesture return at the top.
    if (plate->getBoundingBox().intersectsRect(designRect(650, 90, 80, 75)))
        drop_plate(plate);
}

void Phase_4::drop_plate(Sprite* plate) {
    const int n = pizza_count;
    help_phase_4->hide_hint();
    plate->setLocalZOrder(1);
    plate->setPosition(designPoint(742, 130));
    help_phase_4->parti_main(designPoint(742, 130), 0.1f);

    // The base slides onto the plate tipping to 35 degrees and back, then both ride off.
    pizzas[n]->stopAllActions();
    // Two sequences run side by side on the base and must not drive the same property at once. The
    // first tips it from 0.5 to 1.5 s and moves it until 2.5 s; the second levels it from 1.5 to
    // 2.5 s and starts the ride at 3.0 s.
    pizzas[n]->runAction(Sequence::create(
        DelayTime::create(0.5f), hearth::Spawn::create(MoveTo::create(2.0f, designPoint(742, 136)),
                                                       RotateTo::create(1.0f, 35.0f))));
    pizzas[n]->runAction(Sequence::create(DelayTime::create(1.5f), RotateTo::create(1.0f, 0.0f),
                                          DelayTime::create(0.5f),
                                          MoveTo::create(3.0f, designPoint(1300, 136))));
    plate->stopAllActions();
    // Starts at 3.0 s and takes 3.0 s from 742 to 1300, exactly like the base, so the two stay
    // together.
    plate->runAction(
        Sequence::create(DelayTime::create(3.0f), MoveTo::create(3.0f, designPoint(1300, 130))));

    stackHint(8.5f);
    belt_right->stopAllActions();
    belt_right->runAction(Sequence::create(DelayTime::create(3.0f), beltAnimation()));

    if (pizza_count == 4) {
        finale(4.0f, 3.0f);
        touchLock(4.0f);
    } else {
        // The next base is created at 5.0 s and needs 3.5 s to arrive, which gives the 8.5 s used
        // here and for the hint above.
        touchLock(8.5f);
        scheduleOnce([this](float) { create_pizza(); }, 5.0f, "create_pizza");
    }
    drag_plate = 0;
}

void Phase_4::touchEnded(Vec2) {
    // Zero after a drop as well, so lifting the finger does not pull the placed plate back to the
    // stack.
    if (drag_plate == 0)
        return;
    // Released short: just above the stack, still drawn over it, ready to be taken again.
    plates[drag_plate]->setPosition(designPoint(879, 425));
    drag_plate = 0;
}
