#include "game/scenes/production/Phase_1.h"

#include <array>
#include <optional>

#include "game/app/DesignCoordinates.h"
#include "game/app/Globals.h"
#include "game/frame/SceneKit.h"
#include "game/frame/SceneLayout.h"
#include "game/frame/helper_class.h"
#include "hearth/base/Assert.h"
#include "hearth/scene/Sprite.h"
#include "hearth/time/Animate.h"
#include "hearth/time/DelayTime.h"
#include "hearth/time/EaseActions.h"
#include "hearth/time/InstantActions.h"
#include "hearth/time/MoveActions.h"
#include "hearth/time/Repeat.h"
#include "hearth/time/RotateActions.h"
#include "hearth/time/Sequence.h"

using hearth::DelayTime;
using hearth::MoveTo;
using hearth::Sequence;
using hearth::Sprite;
using hearth::Vec2;

/// A hint between two design points: from, to.
struct HintLeg {
    float fromX, fromY, toX, toY;
};

/// The pour of a bag or the bottle: tilted over the bowl for `hold`, while its stream shows
/// for `shown` and plays the frames `frames` % 1 ... % lastFrame.
struct Pour {
    float tilt;
    float hold;
    Sprite* Phase_1::*stream;
    const char* frames;
    int lastFrame;
    float perFrame;
    unsigned loops;
    float shown;
};

/// One ingredient: what a touch picks up and what follows the finger, the hand over the bowl
/// meanwhile, and the success effects of its drop (its own, with the burst over the bowl at
/// their place among them; then the lock, and the next bag sliding in or the hand at what
/// comes next).
struct Phase_1::Ingredient {
    Sprite* Phase_1::*touched;
    Sprite* Phase_1::*carried;
    HintLeg carryHint;
    void (Phase_1::*drop)(const Ingredient&);
    std::optional<Pour> pour{};
    float burstAt;
    float lockFor;
    /// The next bag's slide to its rest, this long after the drop.
    Sprite* Phase_1::*comesNext = nullptr;
    float comesAfter = 0.0f;
    /// The hand at what comes next, shown when the lock ends.
    std::optional<HintLeg> nextHint{};
    /// What the bowl shows once this one is in, and how long after the drop it lands there
    /// (the end of the pour, the egg's fall out of its shell, the cheese's drop).
    const char* bowlShows = nullptr;
    float landsAfter = 0.0f;
};

namespace {

// While an ingredient is carried the hand points into the bowl.
constexpr HintLeg kLowHint{494, 340, 494, 300};
constexpr HintLeg kHighHint{494, 380, 494, 340};

}  // namespace

/// The ingredients in the order they go into the bowl; step k awaits row k - 1, step 7 the
/// machine's button.
const Phase_1::Ingredient& Phase_1::ingredient(int forStep) {
    using P = Phase_1;
    static const std::array<P::Ingredient, 6> table{{
        {.touched = &P::flour_bag,
         .carried = &P::flour_bag,
         .carryHint = kLowHint,
         .drop = &P::drop_pour,
         .pour = Pour{-35, 2.25f, &P::flour_pour, "Phase_1_flour_ani_%d.png", 2, 0.2f, 5, 2.0f},
         .burstAt = 2.75f,
         .lockFor = 2.75f,
         .nextHint = HintLeg{872, 380, 872, 340},  // at the egg tray
         .bowlShows = "Phase_1_bowl_fill_1.png",
         .landsAfter = 2.25f},
        {.touched = &P::egg_tray,
         .carried = &P::dragged_egg,
         .carryHint = kLowHint,
         .drop = &P::drop_egg,
         .burstAt = 1.25f,
         .lockFor = 1.5f,
         .nextHint = HintLeg{855, 550, 855, 510},  // at the cheese
         .bowlShows = "Phase_1_bowl_fill_2.png",
         .landsAfter = 1.25f},
        {.touched = &P::cheese,
         .carried = &P::cheese,
         .carryHint = kHighHint,
         .drop = &P::drop_cheese,
         .burstAt = 0.5f,
         .lockFor = 1.25f,
         .comesNext = &P::sugar_bag,
         .comesAfter = 0.75f,
         .bowlShows = "Phase_1_bowl_fill_3.png",
         .landsAfter = 0.5f},
        {.touched = &P::sugar_bag,
         .carried = &P::sugar_bag,
         .carryHint = kHighHint,
         .drop = &P::drop_pour,
         .pour = Pour{-55, 2.25f, &P::sugar_pour, "Pase_1_salt_ani_%d.png", 2, 0.2f, 5, 2.0f},
         .burstAt = 2.75f,
         .lockFor = 3.5f,
         .comesNext = &P::salt_bag,
         .comesAfter = 3.0f,
         .bowlShows = "Phase_1_bowl_fill_4.png",
         .landsAfter = 2.25f},
        {.touched = &P::salt_bag,
         .carried = &P::salt_bag,
         .carryHint = kHighHint,
         .drop = &P::drop_pour,
         .pour = Pour{-55, 2.25f, &P::salt_pour, "Pase_1_salt_ani_%d.png", 2, 0.2f, 5, 2.0f},
         .burstAt = 2.75f,
         .lockFor = 3.5f,
         .comesNext = &P::milk_bottle,
         .comesAfter = 3.0f,
         .bowlShows = "Phase_1_bowl_fill_5.png",
         .landsAfter = 2.25f},
        {.touched = &P::milk_bottle,
         .carried = &P::milk_bottle,
         .carryHint = kHighHint,
         .drop = &P::drop_pour,
         .pour = Pour{-55, 1.45f, &P::milk_pour, "phase_1_milk_ani_%d.png", 4, 0.3f, 1, 1.2f},
         .burstAt = 2.0f,
         .lockFor = 2.0f,
         .nextHint = HintLeg{358, 300, 358, 250},  // at the machine's button
         .bowlShows = "Phase_1_bowl_fill_6.png",
         .landsAfter = 1.45f},
    }};
    HEARTH_ASSERT(forStep >= 1 && forStep <= 6, "steps 1 to 6 await an ingredient");
    return table[static_cast<std::size_t>(forStep - 1)];
}

namespace {

/// The ingredients wait off screen at x 1300 and rest at x 1000.
hearth::Action* slideTo(float delay, float x) {
    // The item arrives delay + 0.5 s after the call, and callers set their touch locks by that
    // sum: slideTo(0.75f, 1000) ends at 1.25 s, the lock in drop_cheese.
    return Sequence::create(DelayTime::create(delay), hearth::EaseBackInOut::create(MoveTo::create(
                                                          0.5f, designPoint(x, 353))));
}

}  // namespace

hearth::Scene* Phase_1::createScene() {
    return SceneFrame::createScene<Phase_1>();
}

bool Phase_1::init() {
    if (!openScene({.scene = SceneId::Phase_1, .helper = &help_phase_1, .startingValues = [this] {
                        step = 1;
                    }}))
        return false;

    // clang-format off
    layOut(this, {
        {.field = &bg, .image = "Phase_1_bg.png", .at = {512, 384}},
        {.field = &machine_back, .image = "Phase_1_machine_1_1.png", .at = {436, 261}},
        {.field = &bowl_front, .image = "Phase_1_bowlFront.png", .at = {496, 234}},
        // inside the bowl, under the whisk's batter and the bowl's front wall
        {.field = &bowl_contents, .image = "Phase_1_bowl_fill_1.png", .at = {496, 234}, .visible = false},
        {.field = &mixer_arm, .image = "Phase_1_machine_2.png", .at = {360, 346},
         .anchor = Vec2{0.15f, 0.25f}, .rotation = -20},
        {.field = &mixer_whisk, .image = "Phase_1_machine_mixer_ani_1.png", .at = {513, 262}, .visible = false},
        {.field = &machine_front, .image = "Phase_1_machine_1.png", .at = {436, 261}},
        {.field = &machine_button, .image = "Phase_1_machine_btn.png", .at = {363, 197}},
        {.field = &bowl_back, .image = "Phase_1_bowlBack.png", .at = {496, 234}, .z = 5},
        {.field = &egg_tray, .image = "Phase_1_egg_tray.png", .at = {861, 307}},
        {.field = &egg_tray_full, .image = "Phase_1_egg_tray_main.png", .at = {893, 311}},
        {.field = &egg_crack, .image = "Phase_1_broken_egg_1.png", .at = {501, 360}, .visible = false},
        {.field = &dragged_egg, .image = "Phase_1_broken_egg_1.png", .z = 6, .place = Place::Hidden},
        {.field = &cheese, .image = "Phase_1_cheese.png", .at = {862, 458}, .z = 6},
        {.field = &flour_bag, .image = "Phase_1_flour_bag.png", .at = {1300, 353}, .z = 6},
        {.field = &flour_pour, .image = "Phase_1_flour_ani_1.png", .at = {560, 298}, .scale = 1, .visible = false},
        {.field = &sugar_bag, .image = "Pase_1_sugar_bag.png", .at = {1300, 353}, .z = 6},
        {.field = &sugar_pour, .image = "Pase_1_salt_ani_1.png", .at = {560, 298}, .scale = 1, .visible = false},
        {.field = &salt_bag, .image = "Pase_1_salt_bag.png", .at = {1300, 353}, .z = 6},
        {.field = &salt_pour, .image = "Pase_1_salt_ani_1.png", .at = {560, 298}, .scale = 1, .visible = false},
        {.field = &milk_bottle, .image = "phase_1_milk_bottle_1.png", .at = {1300, 353}, .z = 6},
        {.field = &milk_pour, .image = "phase_1_milk_ani_1.png", .at = {545, 265}, .scale = 1, .visible = false},
        nextButtonRow(),
    });
    // clang-format on

    // Only the flour comes in now; the others follow one by one as the bowl fills.
    flour_bag->runAction(slideTo(0.5f, 1000));
    sugar_bag->runAction(slideTo(0.5f, 1300));
    salt_bag->runAction(slideTo(0.5f, 1300));
    milk_bottle->runAction(slideTo(0.5f, 1300));

    addKeyboardListener();
    squeeze({{bg, 1.2f}});
    startUpGuard(bg, 1.5f);
    return true;
}

void Phase_1::touchBegan(Vec2 point) {
    if (step >= 1 && step <= 6) {
        const Ingredient& row = ingredient(step);
        if ((this->*row.touched)->getBoundingBox().containsPoint(point)) {
            pickUp(row, point);
            return;
        }
    }
    if (step == 7 && machine_button->getBoundingBox().containsPoint(point)) {
        startMixer();
    } else {
        nextButtonTapped(point);
    }
}

void Phase_1::pickUp(const Ingredient& row, Vec2 point) {
    helper_class::Tap_sound();
    if (row.carried == &Phase_1::dragged_egg) {
        dragged_egg->setPosition(point);
        egg_tray_full->setVisible(false);
    } else if (row.carried == &Phase_1::cheese) {
        cheese_home = cheese->getPosition();
    }
    drag_item = step;
    hint(row.carryHint.fromX, row.carryHint.fromY, row.carryHint.toX, row.carryHint.toY, 0.0f);
}

void Phase_1::startMixer() {
    machine_button->setRotation(180.0f);
    help_phase_1->hide_hint();
    helper_class::Tap_sound();

    mixer_arm->stopAllActions();
    mixer_arm->runAction(hearth::RotateTo::create(0.5f, 30.0f));

    mixer_whisk->stopAllActions();
    mixer_whisk->runAction(hearth::RepeatForever::create(
        frameAnimation("Phase_1_machine_mixer_ani_%d.png", 1, 2, 0.2f, 1)));
    mixer_whisk->runAction(Sequence::create(DelayTime::create(0.5f), hearth::Show::create()));

    finale(1.25f, 0.5f);
    touchLock(1.25f);
}

Sprite* Phase_1::draggedSprite() const {
    if (drag_item < 1 || drag_item > 6)
        return nullptr;
    return this->*ingredient(drag_item).carried;
}

void Phase_1::touchMoved(Vec2 point) {
    Sprite* item = draggedSprite();
    if (item == nullptr)
        return;
    item->setPosition(point);
    if (!item->getBoundingBox().intersectsRect(designRect(569, 303, 50, 50)))
        return;

    const Ingredient& row = ingredient(drag_item);
    (this->*row.drop)(row);
    fillBowl(row);
    touchLock(row.lockFor);
    if (row.comesNext != nullptr) {
        Sprite* next = this->*row.comesNext;
        next->stopAllActions();
        next->runAction(slideTo(row.comesAfter, 1000));
    }
    if (row.nextHint) {
        const HintLeg& at = *row.nextHint;
        hint(at.fromX, at.fromY, at.toX, at.toY, row.lockFor);
    }
    step = drag_item + 1;
    drag_item = 0;
}

void Phase_1::drop_pour(const Ingredient& row) {
    const Pour& pour = *row.pour;
    help_phase_1->hide_hint();
    // The bag tilts over the bowl, holds, and goes back off screen.
    Sprite* bag = this->*row.carried;
    bag->stopAllActions();
    bag->runAction(Sequence::create(
        hearth::RotateTo::create(0.25f, pour.tilt), DelayTime::create(pour.hold),
        hearth::RotateTo::create(0.25f, 0.0f),
        hearth::EaseBackInOut::create(MoveTo::create(0.5f, designPoint(1300, 353)))));
    bag->setPosition(designPoint(619, 328));

    // Its stream shows after 0.25 s while its frames play.
    Sprite* stream = this->*pour.stream;
    stream->stopAllActions();
    stream->runAction(Sequence::create(DelayTime::create(0.25f), hearth::Show::create(),
                                       DelayTime::create(pour.shown),
                                       MoveTo::create(0.0f, hiddenPoint())));
    stream->runAction(frameAnimation(pour.frames, 1, pour.lastFrame, pour.perFrame, pour.loops));
    burst(row);
}

void Phase_1::burst(const Ingredient& row) {
    help_phase_1->parti_main(bowl_back->getPosition(), row.burstAt);
}

void Phase_1::fillBowl(const Ingredient& row) {
    const char* picture = row.bowlShows;
    bowl_contents->stopAllActions();
    bowl_contents->runAction(Sequence::create(DelayTime::create(row.landsAfter),
                                              hearth::CallFunc::create([this, picture] {
                                                  bowl_contents->setTexture(picture);
                                                  bowl_contents->setVisible(true);
                                              })));
}

void Phase_1::drop_egg(const Ingredient& row) {
    egg_crack->stopAllActions();
    egg_crack->setVisible(true);
    egg_crack->runAction(frameAnimation("Phase_1_broken_egg_%d.png", 1, 3, 0.5f, 1));
    const Vec2 below = egg_crack->getPosition() - Vec2(0, 125);
    egg_crack->runAction(Sequence::create(DelayTime::create(1.0f), MoveTo::create(0.25f, below),
                                          MoveTo::create(0.0f, hiddenPoint())));
    burst(row);
    // The tray stays without its eggs from now on.
    dragged_egg->setPosition(hiddenPoint());
    help_phase_1->hide_hint();
}

void Phase_1::drop_cheese(const Ingredient& row) {
    cheese->setLocalZOrder(4);
    help_phase_1->hide_hint();
    cheese->stopAllActions();
    cheese->setPosition(designPoint(498, 330));
    cheese->runAction(MoveTo::create(0.5f, designPoint(498, 205)));
    burst(row);
}

void Phase_1::touchEnded(Vec2) {
    if (drag_item == 0)
        return;
    // Dropped short: the item is back where it came from at once.
    help_phase_1->hide_hint();
    switch (drag_item) {
        case 2:
            dragged_egg->setPosition(hiddenPoint());
            egg_tray_full->setVisible(true);
            break;
        case 3:
            cheese->setPosition(cheese_home);
            break;
        default:
            draggedSprite()->setPosition(designPoint(1000, 353));
            break;
    }
    drag_item = 0;
}
