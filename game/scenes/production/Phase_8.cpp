/*
 * Lets the player close four boxes, each carrying its pizza as a child. create_pizza counts up and
 * rides a box in; a touch on boxes[pizza_count] calls close_box, which hides the pizza, sends the
 * box off and schedules the next one unless it was the fourth. create_pizza fills the slots from
 * 1, so init has to call it before a touch is tested against the current box.
 */
#include "game/scenes/production/Phase_8.h"

#include <cstdio>
#include <optional>

#include "game/app/DesignCoordinates.h"
#include "game/app/Globals.h"
#include "game/frame/SceneKit.h"
#include "game/frame/SceneLayout.h"
#include "game/frame/helper_class.h"
#include "hearth/input/EventListener.h"
#include "hearth/scene/Sprite.h"
#include "hearth/time/DelayTime.h"
#include "hearth/time/InstantActions.h"
#include "hearth/time/MoveActions.h"
#include "hearth/time/Sequence.h"

using hearth::DelayTime;
using hearth::MoveTo;
using hearth::Sequence;
using hearth::Sprite;
using hearth::Vec2;

namespace {

/// The hand over the box in front of the player, shown after `delay`.
void boxHint(float delay) {
    hintBetween(help_level_8, 512, 300, 512, 260, delay);
}

}  // namespace

hearth::Scene* Phase_8::createScene() {
    return SceneFrame::createScene<Phase_8>();
}

bool Phase_8::init() {
    if (!openScene({.scene = SceneId::Phase_8, .helper = &help_level_8, .startingValues = [this] {
                        pizza_count = 0;
                    }}))
        return false;

    layOut(this, {{.field = &bg, .image = "Phase_7_bg.png", .at = {512, 384}}});
    const BeltParts belt = addBelt(10.0f);
    roller_back = belt.back;
    roller_wheels = belt.rollers;
    create_pizza();
    layOut(this, {nextButtonRow()});

    boxHint(4.5f);
    addKeyboardListener();
    squeeze({{bg, 1.2f}, {roller_back, 1.2f}});
    scheduleUpdate();
    // A wait of 0.5 s and a ride of 4.0 s bring the box to rest at 4.5 s.
    beltStopsAfter(4.5f);
    startUpGuard(bg, 4.5f);  // the first box is in front of the player by then
    return true;
}

void Phase_8::create_pizza() {
    ++pizza_count;
    Sprite* box =
        addSprite(this, "Phase_8_pizza_ani_1.png", designPoint(-300, 251), uniformScale(), 0);
    boxes[pizza_count] = box;
    box->setTag(pizza_count);
    box->stopAllActions();
    box->runAction(
        Sequence::create(DelayTime::create(0.5f), MoveTo::create(4.0f, designPoint(491, 251))));

    char file[32];
    // The fixed text and an int of up to 11 characters come to 29, so 32 bytes are enough.
    std::snprintf(file, sizeof file, "Phase_8_Pizza_%d.png", which_pizza);
    pizzas[pizza_count] = addSprite(box, file, designPoint(138, 78), 1.0f);
}

void Phase_8::touchBegan(Vec2 point) {
    touch_point = point;

    if (boxes[pizza_count]->getBoundingBox().containsPoint(touch_point)) {
        close_box();
    } else {
        nextButtonTapped(touch_point);
    }
}

void Phase_8::close_box() {
    // Closing makes its own sound through the reward burst; no tap sound here.
    help_level_8->hide_hint();
    help_level_8->parti_main(Vec2(512, 251), 0.0f);
    // Moved out of view as the box closes; being a child of the box, the pizza would otherwise
    // still be drawn with it.
    pizzas[pizza_count]->setPosition(hiddenPoint());
    Sprite* box = boxes[pizza_count];
    box->setTexture("Phase_8_pizza_ani_3.png");
    box->stopAllActions();
    box->runAction(MoveTo::create(5.0f, Vec2(1300, 251)));
    phase_5_schedules();

    if (pizza_count == 4) {
        touchLock(3.0f);
        // The belt keeps running under the last box.
        finale(3.0f, 2.0f);
    } else {
        touchLock(7.5f);
        boxHint(7.5f);
        beltStopsAfter(7.5f);
        // Created at 3.0 s with 4.5 s to go, the next box is in place at 7.5 s. The closed one is
        // still leaving until 5.0 s, and its move belongs to the sprite, so the new pizza_count
        // does not disturb it.
        scheduleOnce([this](float) { create_pizza(); }, 3.0f, "create_pizza");
    }
}
