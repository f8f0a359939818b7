#include "game/scenes/production/Phase_4.h"

#include "game/app/DesignCoordinates.h"
#include "game/app/Globals.h"
#include "game/frame/SceneKit.h"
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

void hint(float fromX, float fromY, float toX, float toY, float delay) {
    hintBetween(help_phase_4, fromX, fromY, toX, toY, delay);
}

void stackHint(float delay) {
    hint(880, 480, 880, 440, delay);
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

    const float s = uniformScale();
    bg = addSprite(this, "Phasse_4_bg.png", designPoint(512, 384), s, 0);
    machine_back = addSprite(this, "Phase_4_machine_back.png", designPoint(516, 81), s, 0);

    const Vec2 rollerAt[6] = {{136, 96}, {136, 39}, {426, 96}, {426, 39}, {700, 44}, {992, 44}};
    for (Sprite*& roller : rollers)
        roller = addSprite(this, "Roller_round.png", Vec2(), 1.0f, 0);
    for (int i = 0; i < 6; ++i)
        rollers[i]->setPosition(designPoint(rollerAt[i].x, rollerAt[i].y));

    belt_left = addSprite(this, "Phase_4_machine_ani_1.png", designPoint(595, 189), s, 0);
    belt_left->setAnchorPoint(Vec2(1.0f, 0.5f));
    belt_right = addSprite(this, "Roller_ani_1.png", designPoint(524, 144), s, 0);
    belt_right->setAnchorPoint(Vec2(0.0f, 0.5f));

    // Each plate lies 12 to 14 units above the one below it; plate 4 is the top.
    const float plateY[5] = {0, 377, 389, 403, 415};
    for (int i = 1; i <= 4; ++i)
        plates[i] = addSprite(this, "Phasse_4_pizza_plate.png", Vec2(), 1.0f, 1);
    for (int i = 1; i <= 4; ++i)
        plates[i]->setPosition(designPoint(882, plateY[i]));

    machine = addSprite(this, "Phasse_4_Machine.png", designPoint(517, 201), s, 3);
    create_pizza();

    next_button = addSprite(this, "Level_next_btn.png", designPoint(1015, 699), 1.0f, 0);
    helper_class::Scale_in_out(next_button);
    next_button->setVisible(false);

    stackHint(4.0f);

    addKeyboardListener();
    squeeze({{machine_back, 1.2f}, {belt_left, 1.2f}, {belt_right, 1.2f}});
    startUpGuard(bg, 4.0f);
    return true;
}

void Phase_4::create_pizza() {
    belt_left->stopAllActions();
    belt_left->runAction(beltAnimation());

    const int n = ++pizza_count;
    pizzas[n] = addSprite(this, "Phasse_4_pizza.png", designPoint(-300, 179), uniformScale(), 2);
    pizzas[n]->stopAllActions();
    pizzas[n]->runAction(
        Sequence::create(DelayTime::create(0.5f), MoveTo::create(3.0f, designPoint(476, 172))));
}

void Phase_4::onTouchesBegan(const std::vector<hearth::Touch*>& touches, hearth::Event*) {
    if (guardRunning())
        return;
    const std::optional<Vec2> touch = lastTouchInLayer(touches);
    if (!touch)
        return;
    const Vec2 point = *touch;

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

void Phase_4::onTouchesMoved(const std::vector<hearth::Touch*>& touches, hearth::Event*) {
    const std::optional<Vec2> point = lastTouchInLayer(touches);
    if (drag_plate == 0 || !point)
        return;
    Sprite* plate = plates[drag_plate];
    plate->setPosition(*point);
    plate->setLocalZOrder(10);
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
    pizzas[n]->runAction(Sequence::create(
        DelayTime::create(0.5f), hearth::Spawn::create(MoveTo::create(2.0f, designPoint(742, 136)),
                                                       RotateTo::create(1.0f, 35.0f))));
    pizzas[n]->runAction(Sequence::create(DelayTime::create(1.5f), RotateTo::create(1.0f, 0.0f),
                                          DelayTime::create(0.5f),
                                          MoveTo::create(3.0f, designPoint(1300, 136))));
    plate->stopAllActions();
    plate->runAction(
        Sequence::create(DelayTime::create(3.0f), MoveTo::create(3.0f, designPoint(1300, 130))));

    stackHint(8.5f);
    belt_right->stopAllActions();
    belt_right->runAction(Sequence::create(DelayTime::create(3.0f), beltAnimation()));

    if (pizza_count == 4) {
        help_phase_4->parti_full_main(4.0f);
        next_button->runAction(Sequence::create(DelayTime::create(4.0f), hearth::Show::create()));
        praiseAfter(this, 3.0f);
        touchLock(4.0f);
    } else {
        touchLock(8.5f);
        scheduleOnce([this](float) { create_pizza(); }, 5.0f, "create_pizza");
    }
    drag_plate = 0;
}

void Phase_4::onTouchesEnded(const std::vector<hearth::Touch*>& touches, hearth::Event*) {
    if (drag_plate == 0 || !lastTouchInLayer(touches))
        return;
    // Released short: just above the stack, still drawn over it, ready to be taken again.
    plates[drag_plate]->setPosition(designPoint(879, 425));
    drag_plate = 0;
}
