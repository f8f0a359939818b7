/*
 * Shows the house picked by check_order, walks a customer in and waits for one touch on the order
 * spot. onTouchesBegan stores the touch in touch_point before the frame handles it, and touchBegan
 * reads it from there. A hit changes the customer's picture, fires a burst and leaves through
 * navigate.
 */
#include "game/scenes/delivery/Order_scean.h"

#include <cstdio>

#include "game/app/DesignCoordinates.h"
#include "game/app/Globals.h"
#include "game/frame/SceneKit.h"
#include "game/frame/SceneLayout.h"
#include "game/frame/helper_class.h"
#include "hearth/scene/Sprite.h"
#include "hearth/time/DelayTime.h"
#include "hearth/time/InstantActions.h"
#include "hearth/time/MoveActions.h"
#include "hearth/time/Repeat.h"
#include "hearth/time/Sequence.h"

using hearth::DelayTime;
using hearth::Sequence;
using hearth::Vec2;

hearth::Scene* Order_scean::createScene() {
    return SceneFrame::createScene<Order_scean>();
}

bool Order_scean::init() {
    Opening opening;
    opening.scene = SceneId::Order_scean;
    opening.helper = &help_order;
    if (!openScene(opening))
        return false;

    // The house and its number plate are the ones check_order names.
    char houseFile[32];
    // House and plate are built from the same number, so they match. Even the longest int fits: 12
    // + 11 + 4 characters and the terminator make 28 of 32 bytes.
    std::snprintf(houseFile, sizeof houseFile, "Order_house_%d.png", check_order);
    char numberFile[32];
    std::snprintf(numberFile, sizeof numberFile, "Order_no_%d.png", check_order);
    // clang-format off
    layOut(this, {
        {.field = &bg, .image = "Order_bg.png", .at = {512, 384}},
        {.field = &girls_blink, .image = "Order_EB_Bg_Girls.png", .at = {524, 655}},
        {.field = &house, .image = houseFile, .at = {207, 421}},
        {.field = &house_number, .image = numberFile, .at = {199, 486}},
        {.field = &customer, .image = "Order_Main_Girl_1.png", .at = {1300, 347}},
        {.field = &customer_blink, .image = "Order_EB.png", .at = {232, 643}, .scale = 1,
         .parent = &customer},
    });
    // clang-format on
    // The eyes shut for half a second in every 3.5 s.
    blinkForever(girls_blink, 0.5f, 3.0f);
    customer->stopAllActions();
    // She arrives at 0.5 + 1.0 = 1.5 s. Her shut eyes are her child, so they walk along.
    customer->runAction(Sequence::create(DelayTime::create(0.5f),
                                         hearth::MoveTo::create(1.0f, designPoint(852, 347))));
    blinkForever(customer_blink, 0.5f, 3.0f);

    // The hand slides between heights 450 and 410 at x 711, within the spot that touchBegan
    // accepts.
    hintBetween(help_order, 711, 450, 711, 410, 1.1f);

    addKeyboardListener();
    squeeze({});
    startUpGuard(bg, 1.1f);
    return true;
}

void Order_scean::onTouchesBegan(const std::vector<hearth::Touch*>& touches, hearth::Event* event) {
    // Without a point the previous touch_point is kept. The store has to come before the frame's
    // entry, which may lead to touchBegan.
    if (const std::optional<Vec2> point = lastTouchInLayer(touches))
        touch_point = *point;
    SceneFrame::onTouchesBegan(touches, event);
}

void Order_scean::touchBegan(Vec2) {  // touch_point holds it
    // Fixed in the design space: it does not follow the customer.
    if (!designRect(618, 300, 150, 150).containsPoint(touch_point))
        return;

    // A miss has returned above, so the hint stays up until the spot is hit.
    help_order->hide_hint();
    customer->setTexture("Order_Main_Girl_2.png");
    help_order->parti_main(designPoint(766, 507), 0.0f);
    leaveAfter([this] { navigate(); });
}

void Order_scean::navigate() {
    navigate_main();
}
