/*
 * Runs the same round twice, once per machine: the bowl is dragged to a hopper, that machine's
 * button is tapped, and five balls ride off on the belt. `step` decides which touch counts, and
 * `drag_item` is set only between picking the bowl up and pouring or dropping it. The bowl's
 * opacity outlives the drag: pourInto writes it, and touchBegan and create_pizza_ball read it to
 * tell left from right. Pours and machines are timed by separate actions and timers that do not
 * wait for one another, so their durations have to be changed together.
 */
#include "game/scenes/production/Phase_2.h"

#include "game/app/DesignCoordinates.h"
#include "game/app/Globals.h"
#include "game/frame/SceneKit.h"
#include "game/frame/SceneLayout.h"
#include "game/frame/helper_class.h"
#include "hearth/base/Assert.h"
#include "hearth/scene/Sprite.h"
#include "hearth/time/Animate.h"
#include "hearth/time/DelayTime.h"
#include "hearth/time/InstantActions.h"
#include "hearth/time/MoveActions.h"
#include "hearth/time/RotateActions.h"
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

/// The machine's button stays pressed while its machine works.
void pressButton(Sprite* button, float working) {
    // The picture named "up" is the one shown while the machine works; the one named "down" is the
    // resting picture, as laid out in init.
    button->setTexture("Phase_2_machine_button_up.png");
    button->stopAllActions();
    button->runAction(Sequence::create(DelayTime::create(working), CallFunc::create([button] {
                                           button->setTexture("Phase_2_machine_button_down.png");
                                       })));
}

/// The hopper runs empty while the machine makes its balls.
void emptyHopper(Sprite* hopper, float working) {
    // The fill begun in pourInto takes 2.3 s but its touch lock only 2 s, so an early tap can find
    // it still running; the level then sinks from wherever it stood.
    hopper->stopAllActions();
    // Only the height shrinks. With the wait of 0.5 s the left hopper is flat at 0.5 + 10 = 10.5
    // s, the length of startLeftMachine's touch lock; the right one takes 8.5 s.
    hopper->runAction(
        Sequence::create(DelayTime::create(0.5f), ScaleTo::create(working, 1.0f, 0.0f)));
}

}  // namespace

hearth::Scene* Phase_2::createScene() {
    return SceneFrame::createScene<Phase_2>();
}

bool Phase_2::init() {
    // Both values must start at 1: at the header's default of 0 no bowl or button branch in
    // touchBegan would match, and create_pizza_ball's assertion would fail.
    if (!openScene({.scene = SceneId::Phase_2, .helper = &help_level_2, .startingValues = [this] {
                        step = 1;
                        ball_count = 1;
                    }}))
        return false;

    // clang-format off
    layOut(this, {
        {.field = &bg, .image = "Phase_2_bg.png", .at = {512, 384}},
        {.field = &machine_left, .image = "Phase_2_Machine_main.png", .at = {370, 589}},
        {.field = &machine_right, .image = "Phase_2_Machine_main.png", .at = {869, 597}},
        {.field = &machine_back, .image = "Phase_2_Machine_back.png", .at = {520, 391}},
        {.field = &hopper_left, .image = "Phase_2_Machine_mixer_2.png", .at = {203, 573}, .scale = 1,
         .scaleY = 0, .anchor = Vec2{0.5f, 0.1f}},
        {.field = &hopper_right, .image = "Phase_2_Machine_mixer_2.png", .at = {703, 573}, .scale = 1,
         .scaleY = 0, .anchor = Vec2{0.5f, 0.1f}},
        {.field = &machine_top, .image = "Phase_2_Machine_up.png", .at = {544, 540}, .z = 2},
        {.field = &button_left, .image = "Phase_2_machine_button_down.png", .at = {376, 392}},
        {.field = &button_right, .image = "Phase_2_machine_button_down.png", .at = {912, 392}},
    });
    // clang-format on
    const BeltParts belt = addBelt();
    belt_back = belt.back;
    rollers = belt.rollers;
    // clang-format off
    layOut(this, {
        {.field = &bowl, .image = "Phase_2_bowlFront.png", .at = {-300, 208}, .z = 2},
        {.field = &bowl_back, .image = "Phase_2_bowlBack.png", .at = {111, 91}, .scale = 1, .z = -1,
         .parent = &bowl},
        {.field = &bowl_dough, .image = "Phase_2_dough_in_bowl.png", .at = {199, 105}, .scale = 1,
         .anchor = Vec2{0.9f, 0.6f}, .z = -1, .parent = &bowl},
        {.field = &pour_left, .image = "Phase_2_machine_ani_1.png", .at = {162, 585}, .z = 2, .visible = false},
        {.field = &pour_right, .image = "Phase_2_machine_ani_1.png", .at = {612, 577}, .z = 2, .visible = false},
        nextButtonRow(),
    });
    // clang-format on

    // The bowl slides in from the left edge, without easing.
    bowl->runAction(
        Sequence::create(DelayTime::create(0.25f), MoveTo::create(0.5f, designPoint(100, 208))));

    addKeyboardListener();
    // The background is wide enough by itself; only the belt's frame needs stretching.
    squeeze({{belt_back, 1.2f}});
    // The per-frame update drives the belt. Phase_3 stops it between rides; here it is left
    // running.
    scheduleUpdate();
    startUpGuard(bg, 1.2f);
    return true;
}

void Phase_2::touchBegan(Vec2 point) {
    // A touch on the bowl is the bowl's, whatever state it is in.
    if (bowl->getBoundingBox().containsPoint(point)) {
        // Opacity and step are both tested because they change at different moments: after the
        // left pour the opacity is already 254 while step is 2, so the bowl cannot be picked up
        // again until the left button has moved step to 3.
        if (bowl->getOpacity() == 255 && step == 1) {
            helper_class::Tap_sound();
            drag_item = 1;
            hint(172, 675, 172, 635, 0.0f);  // at the left hopper
        } else if (bowl->getOpacity() == 254 && step == 3) {
            helper_class::Tap_sound();
            drag_item = 2;
            hint(694, 675, 694, 635, 0.0f);  // at the right hopper
        }
        return;
    }
    // A button tapped out of turn is not swallowed as a touch on the bowl is; its point goes on to
    // nextButtonTapped.
    if (button_left->getBoundingBox().containsPoint(point) && step == 2) {
        startLeftMachine();
    } else if (button_right->getBoundingBox().containsPoint(point) && step == 4) {
        startRightMachine();
    } else {
        nextButtonTapped(point);
    }
}

void Phase_2::startLeftMachine() {
    // Leaving step 2 at once keeps a second tap from starting the machine again.
    step = 3;
    help_level_2->hide_hint();

    // The bowl waits off screen to the right, full again, for the right machine.
    bowl->setPosition(designPoint(1300, 208));
    // pourInto shrank the dough to nothing and lowered the bowl to z 1; both are undone for the
    // second trip.
    bowl_dough->setScale(1.0f);
    bowl->setLocalZOrder(2);

    pressButton(button_left, 10.0f);
    helper_class::Tap_sound();
    // One call after 0.5 s and four repeats 2 s apart: balls at about 0.5, 2.5, 4.5, 6.5 and 8.5
    // s, all before the button is released at 10 s.
    schedule([this](float) { create_pizza_ball(); }, 2.0f, 4, 0.5f, "create_pizza_ball");
    emptyHopper(hopper_left, 10.0f);
    touchLock(10.5f);

    bowl->stopAllActions();
    bowl->runAction(
        Sequence::create(DelayTime::create(15.0f), MoveTo::create(0.5f, designPoint(900, 208))));
    help_level_2->parti_main(designPoint(201, 438), 10.0f);
}

void Phase_2::startRightMachine() {
    step = 5;
    help_level_2->hide_hint();

    pressButton(button_right, 8.0f);
    helper_class::Tap_sound();
    // Five balls again, at about 0.5 to 6.5 s, within the 8 s of work. The left machine's run
    // under the same key is over by now, since the bowl took 15 s to start back.
    schedule([this](float) { create_pizza_ball(); }, 1.5f, 4, 0.5f, "create_pizza_ball");
    emptyHopper(hopper_right, 8.0f);
    touchLock(8.5f);

    finale(9.0f, 7.5f);
    help_level_2->parti_main(designPoint(693, 418), 8.0f);
}

void Phase_2::touchMoved(Vec2 point) {
    if (drag_item == 0)
        return;
    bowl->setPosition(point);
    const hearth::Rect hopper =
        drag_item == 1 ? designRect(26, 580, 75, 75) : designRect(582, 583, 75, 75);
    // The bowl's box is tested, not the finger, so the pour starts at the first overlap. pourInto
    // clears `drag_item`, so the rest of the same gesture no longer moves the bowl.
    if (bowl->getBoundingBox().intersectsRect(hopper))
        pourInto(drag_item == 2);
}

void Phase_2::pourInto(bool right) {
    help_level_2->hide_hint();
    step = right ? 4 : 2;
    bowl->setLocalZOrder(1);

    // Tipped over the hopper, then out of sight once empty.
    bowl->setPosition(right ? designPoint(519, 643) : designPoint(49, 669));
    bowl->setRotation(50.0f);
    // Moved away first and straightened afterwards, so the turn back is not seen and the bowl is
    // upright for its next trip.
    bowl->runAction(Sequence::create(DelayTime::create(2.0f), MoveTo::create(0.0f, hiddenPoint()),
                                     hearth::RotateTo::create(0.0f, 0.0f)));

    bowl_dough->stopAllActions();
    bowl_dough->runAction(ScaleTo::create(2.0f, 0.0f));

    Sprite* pour = right ? pour_right : pour_left;
    pour->setLocalZOrder(1);
    pour->stopAllActions();
    // Two frames of 0.2 s played five times last 2 s, as long as the bowl stays tipped and its
    // dough shrinks.
    pour->runAction(Sequence::create(frameAnimation("Phase_2_machine_ani_%d.png", 1, 2, 0.2f, 5),
                                     MoveTo::create(0.0f, hiddenPoint())));
    pour->setVisible(true);

    Sprite* hopper = right ? hopper_right : hopper_left;
    hopper->stopAllActions();
    hopper->runAction(ScaleTo::create(2.3f, 1.0f, 1.0f));

    touchLock(2.0f);

    if (right) {
        help_level_2->parti_main(designPoint(695, 419), 2.0f);
        hint(912, 470, 912, 430, 2.0f);  // at the right button
    } else {
        help_level_2->parti_main(designPoint(207, 586), 2.0f);
        hint(375, 470, 375, 430, 2.0f);  // at the left button
    }

    // One or two steps below 255 cannot be seen, yet they decide which hopper the bowl may go to
    // next and which machine the next balls drop from.
    bowl->setOpacity(right ? 253 : 254);
    drag_item = 0;
}

void Phase_2::touchEnded(Vec2) {
    // This also covers a finger lifted after a successful pour, which has already cleared
    // `drag_item`; otherwise the bowl would jump back from the hopper.
    if (drag_item == 0)
        return;
    // Short of the hopper: back at once; the hint keeps pointing where to go.
    bowl->setPosition(drag_item == 1 ? designPoint(100, 208) : designPoint(900, 208));
    drag_item = 0;
}

void Phase_2::create_pizza_ball() {
    // Slot 0 stays null. The tenth ball takes slot 10 and leaves the count at 11, so an eleventh
    // call would fail the assertion.
    HEARTH_ASSERT(ball_count >= 1 && ball_count < static_cast<int>(balls.size()),
                  "each machine makes five balls, ten in all");
    // The bowl's mark says which machine was filled last.
    const bool right = bowl->getOpacity() == 253;
    const float startX = right ? 700.0f : 195.0f;
    // The times differ because the distances to x 1300 do, which keeps the balls at nearly one
    // speed: 1105 / 7.5 is about 147 units a second, 600 / 4 is 150.
    const float travel = right ? 4.0f : 7.5f;

    Sprite* ball = addSprite(this, "Phase_2_pizza_ball.png", designPoint(startX, 397), 0.0f, 0);
    balls[static_cast<std::size_t>(ball_count)] = ball;
    ball->stopAllActions();
    ball->runAction(
        Sequence::create(hearth::Spawn::create(ScaleTo::create(0.3f, 1.0f),
                                               MoveTo::create(0.5f, designPoint(startX, 172))),
                         MoveTo::create(travel, designPoint(1300, 172))));
    ++ball_count;
}
