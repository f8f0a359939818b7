/*
 * Runs the bowl-filling scene as a fixed sequence held in step. onTouchesBegan picks up the
 * ingredient that step awaits and notes it in drag_item; onTouchesMoved carries its sprite and
 * calls the matching drop method at the bowl; onTouchesEnded puts it back if it fell short. Each
 * drop method plays its animation, locks touches meanwhile and raises step by one, and three of
 * them also send for the next container. Step 7 belongs to the machine's button, which starts the
 * mixer and brings up the next button.
 */
#include "game/scenes/production/Phase_1.h"

#include "game/app/Globals.h"
#include "game/app/Random.h"
#include "game/frame/DesignCoordinates.h"
#include "game/frame/SceneKit.h"
#include "game/frame/helper_class.h"
#include "game/scenes/front/LevelScreen.h"
#include "game/scenes/production/Phase_2.h"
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

namespace {

/// The ingredients wait off screen at x 1300 and rest at x 1000.
hearth::Action* slideTo(float delay, float x) {
    // The item arrives delay + 0.5 s after the call, and callers set their touch locks by that
    // sum: slideTo(0.75f, 1000) ends at 1.25 s, the lock in drop_cheese.
    return Sequence::create(DelayTime::create(delay), hearth::EaseBackInOut::create(MoveTo::create(
                                                          0.5f, designPoint(x, 353))));
}

/// Tilts the bag over the bowl, holds it, and sends it back off screen.
void pour(Sprite* bag, float tilt, float hold) {
    // A slide still running would go on moving the bag, so it is stopped before the pour begins.
    bag->stopAllActions();
    bag->runAction(Sequence::create(
        hearth::RotateTo::create(0.25f, tilt), DelayTime::create(hold),
        hearth::RotateTo::create(0.25f, 0.0f),
        hearth::EaseBackInOut::create(MoveTo::create(0.5f, designPoint(1300, 353)))));
    // The move home is last in the sequence, so the bag stays at this spot until hold + 0.5 s have
    // passed: 2.75 s for the flour, whose hold is 2.25 s.
    bag->setPosition(designPoint(619, 328));
}

/// A stream into the bowl: shown after 0.25 s for `shown` seconds while its frames play.
void pourStream(Sprite* stream, hearth::Animate* animation, float shown) {
    stream->stopAllActions();
    // The stream ends by being moved away, not hidden again, so its position is lost and it serves
    // for one pour. With `shown` at 2.0 it leaves at 2.25 s.
    stream->runAction(Sequence::create(DelayTime::create(0.25f), hearth::Show::create(),
                                       DelayTime::create(shown),
                                       MoveTo::create(0.0f, hiddenPoint())));
    // The frames run beside the sequence, not in it, so they are already playing when the stream
    // appears.
    stream->runAction(animation);
}

void hint(float fromX, float fromY, float toX, float toY, float delay) {
    hintBetween(help_phase_1, fromX, fromY, toX, toY, delay);
}

// While an ingredient is carried the hand points into the bowl.
void lowHint() {
    hint(494, 340, 494, 300, 0.0f);
}

void highHint() {
    hint(494, 380, 494, 340, 0.0f);
}

}  // namespace

hearth::Scene* Phase_1::createScene() {
    return SceneFrame::createScene<Phase_1>();
}

bool Phase_1::init() {
    // The default step of 0 matches no branch in onTouchesBegan; 1 makes the flour bag the first
    // thing that can be picked up.
    if (!openScene({.helper = &help_phase_1, .startingValues = [this] { step = 1; }}))
        return false;

    const float s = uniformScale();
    bg = addSprite(this, "Phase_1_bg.png", designPoint(512, 384), s, 0);
    machine_back = addSprite(this, "Phase_1_machine_1_1.png", designPoint(436, 261), s, 0);
    bowl_front = addSprite(this, "Phase_1_bowlFront.png", designPoint(496, 234), s, 0);
    mixer_arm = addSprite(this, "Phase_1_machine_2.png", designPoint(360, 346), s, 0);
    mixer_arm->setRotation(-20.0f);
    // The arm turns about its anchor, so this point near its lower left corner acts as the hinge
    // when startMixer swings it from -20 to 30 degrees.
    mixer_arm->setAnchorPoint(Vec2(0.15f, 0.25f));
    mixer_whisk = addSprite(this, "Phase_1_machine_mixer_ani_1.png", designPoint(513, 262), s, 0);
    mixer_whisk->setVisible(false);
    machine_front = addSprite(this, "Phase_1_machine_1.png", designPoint(436, 261), s, 0);
    machine_button = addSprite(this, "Phase_1_machine_btn.png", designPoint(363, 197), s, 0);
    // Layer 5 lies above the machine and bowl_front at 0 and below the carried items at 6.
    // drop_cheese lowers the cheese to 4 so that this sprite covers it.
    bowl_back = addSprite(this, "Phase_1_bowlBack.png", designPoint(496, 234), s, 5);
    egg_tray = addSprite(this, "Phase_1_egg_tray.png", designPoint(861, 307), s, 0);
    egg_tray_full = addSprite(this, "Phase_1_egg_tray_main.png", designPoint(893, 311), s, 0);
    // Two sprites share the first egg picture: egg_crack stands over the bowl and plays the
    // breaking, while dragged_egg follows the finger and waits at the hidden point otherwise.
    egg_crack = addSprite(this, "Phase_1_broken_egg_1.png", designPoint(501, 360), s, 0);
    egg_crack->setVisible(false);
    dragged_egg = addSprite(this, "Phase_1_broken_egg_1.png", hiddenPoint(), s, 6);
    cheese = addSprite(this, "Phase_1_cheese.png", designPoint(862, 458), s, 6);
    flour_bag = addSprite(this, "Phase_1_flour_bag.png", designPoint(1300, 353), s, 6);
    flour_pour = addSprite(this, "Phase_1_flour_ani_1.png", designPoint(560, 298), 1.0f, 0);
    flour_pour->setVisible(false);
    sugar_bag = addSprite(this, "Pase_1_sugar_bag.png", designPoint(1300, 353), s, 6);
    sugar_pour = addSprite(this, "Pase_1_salt_ani_1.png", designPoint(560, 298), 1.0f, 0);
    sugar_pour->setVisible(false);
    salt_bag = addSprite(this, "Pase_1_salt_bag.png", designPoint(1300, 353), s, 6);
    salt_pour = addSprite(this, "Pase_1_salt_ani_1.png", designPoint(560, 298), 1.0f, 0);
    salt_pour->setVisible(false);
    milk_bottle = addSprite(this, "phase_1_milk_bottle_1.png", designPoint(1300, 353), s, 6);
    milk_pour = addSprite(this, "phase_1_milk_ani_1.png", designPoint(545, 265), 1.0f, 0);
    milk_pour->setVisible(false);
    next_button = addSprite(this, "Level_next_btn.png", designPoint(1015, 699), 1.0f, 0);
    helper_class::Scale_in_out(next_button);
    next_button->setVisible(false);

    // Only the flour comes in now; the others follow one by one as the bowl fills.
    flour_bag->runAction(slideTo(0.5f, 1000));
    // These three start and end at x 1300, so they stay off screen; drop_cheese, drop_sugar and
    // drop_salt later bring in the sugar, salt and milk in turn.
    sugar_bag->runAction(slideTo(0.5f, 1300));
    salt_bag->runAction(slideTo(0.5f, 1300));
    milk_bottle->runAction(slideTo(0.5f, 1300));

    addKeyboardListener({&LevelScreen::createScene, SceneTransition::SlideInFromTop});
    squeeze({{bg, 1.2f}});
    startUpGuard(bg, 1.5f);
    return true;
}

void Phase_1::onTouchesBegan(const std::vector<hearth::Touch*>& touches, hearth::Event*) {
    if (guardRunning())
        return;
    const std::optional<Vec2> touch = lastTouchInLayer(touches);
    if (!touch)
        return;
    const Vec2 point = *touch;

    // Both the place and the step have to match. A touch on an ingredient whose turn has not come
    // falls through to nextButtonTapped at the end.
    if (flour_bag->getBoundingBox().containsPoint(point) && step == 1) {
        helper_class::Tap_sound();
        drag_item = 1;
        lowHint();
    } else if (egg_tray->getBoundingBox().containsPoint(point) && step == 2) {
        helper_class::Tap_sound();
        // The egg has to jump to the finger at once because it was off screen; the other items are
        // already under it. Hiding the full tray uncovers egg_tray, and onTouchesEnded shows the
        // full one again after a short drop.
        dragged_egg->setPosition(point);
        egg_tray_full->setVisible(false);
        drag_item = 2;
        lowHint();
    } else if (cheese->getBoundingBox().containsPoint(point) && step == 3) {
        helper_class::Tap_sound();
        // The bags and the bottle go back to a fixed resting point, but the cheese has its own
        // place, so that is saved before the first move changes it.
        cheese_home = cheese->getPosition();
        drag_item = 3;
        highHint();
    } else if (sugar_bag->getBoundingBox().containsPoint(point) && step == 4) {
        helper_class::Tap_sound();
        drag_item = 4;
        highHint();
    } else if (salt_bag->getBoundingBox().containsPoint(point) && step == 5) {
        helper_class::Tap_sound();
        drag_item = 5;
        highHint();
    } else if (milk_bottle->getBoundingBox().containsPoint(point) && step == 6) {
        helper_class::Tap_sound();
        drag_item = 6;
        highHint();
    } else if (machine_button->getBoundingBox().containsPoint(point) && step == 7) {
        startMixer();
    } else {
        nextButtonTapped(point);
    }
}

void Phase_1::startMixer() {
    machine_button->setRotation(180.0f);
    help_phase_1->hide_hint();
    helper_class::Tap_sound();

    mixer_arm->stopAllActions();
    // The angle is absolute, so a second tap leaves the lowered arm where it is.
    mixer_arm->runAction(hearth::RotateTo::create(0.5f, 30.0f));

    // Without the stop a second tap would add another endless animation on top of the first.
    mixer_whisk->stopAllActions();
    mixer_whisk->runAction(hearth::RepeatForever::create(
        frameAnimation("Phase_1_machine_mixer_ani_%d.png", 1, 2, 0.2f, 1)));
    // The whisk shows after 0.5 s, just as the arm finishes coming down.
    mixer_whisk->runAction(Sequence::create(DelayTime::create(0.5f), hearth::Show::create()));

    help_phase_1->parti_full_main(1.25f);
    next_button->runAction(Sequence::create(DelayTime::create(1.25f), hearth::Show::create()));

    praiseAfter(this, 0.5f);

    touchLock(1.25f);
}

Sprite* Phase_1::draggedSprite() const {
    switch (drag_item) {
        case 1:
            return flour_bag;
        case 2:
            return dragged_egg;
        case 3:
            return cheese;
        case 4:
            return sugar_bag;
        case 5:
            return salt_bag;
        case 6:
            return milk_bottle;
        default:
            return nullptr;
    }
}

void Phase_1::onTouchesMoved(const std::vector<hearth::Touch*>& touches, hearth::Event*) {
    Sprite* item = draggedSprite();
    const std::optional<Vec2> point = lastTouchInLayer(touches);
    if (item == nullptr || !point)
        return;
    item->setPosition(*point);
    // The item's box counts, not the finger, and the drop happens in mid-drag without waiting for
    // the finger to lift.
    if (!item->getBoundingBox().intersectsRect(designRect(569, 303, 50, 50)))
        return;

    switch (drag_item) {
        case 1:
            drop_flour();
            break;
        case 2:
            drop_egg();
            break;
        case 3:
            drop_cheese();
            break;
        case 4:
            drop_sugar();
            break;
        case 5:
            drop_salt();
            break;
        case 6:
            drop_milk();
            break;
    }
    // Cleared after the drop, so further moves no longer drag the sprite and onTouchesEnded
    // returns early instead of putting a used ingredient back.
    drag_item = 0;
}

void Phase_1::drop_flour() {
    pour(flour_bag, -35.0f, 2.25f);
    pourStream(flour_pour, frameAnimation("Phase_1_flour_ani_%d.png", 1, 2, 0.2f, 5), 2.0f);
    help_phase_1->parti_main(bowl_back->getPosition(), 2.75f);
    // The bag is upright again after 0.25 + 2.25 + 0.25 = 2.75 s; the lock ends and the egg hint
    // starts then, while the bag is still sliding out.
    touchLock(2.75f);
    help_phase_1->hide_hint();
    hint(872, 380, 872, 340, 2.75f);  // at the egg tray
    step = 2;
}

void Phase_1::drop_egg() {
    egg_crack->stopAllActions();
    egg_crack->setVisible(true);
    egg_crack->runAction(frameAnimation("Phase_1_broken_egg_%d.png", 1, 3, 0.5f, 1));
    const Vec2 below = egg_crack->getPosition() - Vec2(0, 125);
    // The egg breaks in place for 1.0 s, drops 125 units in 0.25 s and is gone at 1.25 s, a little
    // before the 1.5 s lock ends.
    egg_crack->runAction(Sequence::create(DelayTime::create(1.0f), MoveTo::create(0.25f, below),
                                          MoveTo::create(0.0f, hiddenPoint())));
    help_phase_1->parti_main(bowl_back->getPosition(), 1.25f);
    // The tray stays without its eggs from now on.
    dragged_egg->setPosition(hiddenPoint());
    touchLock(1.5f);
    help_phase_1->hide_hint();
    hint(855, 550, 855, 510, 1.5f);  // at the cheese
    step = 3;
}

void Phase_1::drop_cheese() {
    // Below the bowl sprite at 5, so the cheese disappears behind it as it sinks. It is not moved
    // away afterwards, unlike the other ingredients.
    cheese->setLocalZOrder(4);
    help_phase_1->hide_hint();
    cheese->stopAllActions();
    cheese->setPosition(designPoint(498, 330));
    cheese->runAction(MoveTo::create(0.5f, designPoint(498, 205)));
    help_phase_1->parti_main(bowl_back->getPosition(), 0.5f);
    sugar_bag->stopAllActions();
    sugar_bag->runAction(slideTo(0.75f, 1000));
    touchLock(1.25f);
    step = 4;
}

void Phase_1::drop_sugar() {
    help_phase_1->hide_hint();
    pour(sugar_bag, -55.0f, 2.25f);
    pourStream(sugar_pour, frameAnimation("Pase_1_salt_ani_%d.png", 1, 2, 0.2f, 5), 2.0f);
    help_phase_1->parti_main(bowl_back->getPosition(), 2.75f);
    salt_bag->stopAllActions();
    // The salt sets off at 3.0 s, when the sugar bag, leaving from 2.75 to 3.25 s, is halfway
    // through its exit. It arrives at 3.5 s, when the lock ends.
    salt_bag->runAction(slideTo(3.0f, 1000));
    touchLock(3.5f);
    step = 5;
}

void Phase_1::drop_salt() {
    help_phase_1->hide_hint();
    pour(salt_bag, -55.0f, 2.25f);
    pourStream(salt_pour, frameAnimation("Pase_1_salt_ani_%d.png", 1, 2, 0.2f, 5), 2.0f);
    help_phase_1->parti_main(bowl_back->getPosition(), 2.75f);
    touchLock(3.5f);
    milk_bottle->stopAllActions();
    milk_bottle->runAction(slideTo(3.0f, 1000));
    step = 6;
}

void Phase_1::drop_milk() {
    help_phase_1->hide_hint();
    // The bottle is upright at 0.25 + 1.45 + 0.25 = 1.95 s, just inside the 2.0 s lock. The stream
    // ends at 0.25 + 1.2 = 1.45 s, while the bottle is still tilted.
    pour(milk_bottle, -55.0f, 1.45f);
    pourStream(milk_pour, frameAnimation("phase_1_milk_ani_%d.png", 1, 4, 0.3f, 1), 1.2f);
    help_phase_1->parti_main(bowl_back->getPosition(), 2.0f);
    touchLock(2.0f);
    hint(358, 300, 358, 250, 2.0f);  // at the machine's button
    step = 7;
}

void Phase_1::onTouchesEnded(const std::vector<hearth::Touch*>& touches, hearth::Event*) {
    // After a successful drop drag_item is already 0, so lifting the finger changes nothing.
    if (drag_item == 0 || !lastTouchInLayer(touches))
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
            // Here drag_item is 1, 4, 5 or 6, so draggedSprite is not null; these four share one
            // resting point.
            draggedSprite()->setPosition(designPoint(1000, 353));
            break;
    }
    drag_item = 0;
}

void Phase_1::navigate_main() {
    replaceWithSlide(Phase_2::createScene());
}
