#include "game/scenes/delivery/Order_scean.h"

#include <cstdio>

#include "game/app/DesignCoordinates.h"
#include "game/app/Globals.h"
#include "game/frame/SceneKit.h"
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

namespace {

/// The shut-eyes overlay: shown for half a second in every 3.5 s, so the eyes blink.
void blink(hearth::Sprite* overlay) {
    overlay->stopAllActions();
    overlay->runAction(hearth::RepeatForever::create(
        Sequence::create(hearth::Show::create(), DelayTime::create(0.5f), hearth::Hide::create(),
                         DelayTime::create(3.0f))));
}

}  // namespace

hearth::Scene* Order_scean::createScene() {
    return SceneFrame::createScene<Order_scean>();
}

bool Order_scean::init() {
    Opening opening;
    opening.scene = SceneId::Order_scean;
    opening.helper = &help_order;
    if (!openScene(opening))
        return false;

    const float s = uniformScale();
    bg = addSprite(this, "Order_bg.png", designPoint(512, 384), s, 0);
    girls_blink = addSprite(this, "Order_EB_Bg_Girls.png", designPoint(524, 655), s, 0);
    blink(girls_blink);

    char file[32];
    std::snprintf(file, sizeof file, "Order_house_%d.png", check_order);
    house = addSprite(this, file, designPoint(207, 421), s, 0);
    std::snprintf(file, sizeof file, "Order_no_%d.png", check_order);
    house_number = addSprite(this, file, designPoint(199, 486), s, 0);

    customer = addSprite(this, "Order_Main_Girl_1.png", designPoint(1300, 347), s, 0);
    customer->stopAllActions();
    customer->runAction(Sequence::create(DelayTime::create(0.5f),
                                         hearth::MoveTo::create(1.0f, designPoint(852, 347))));
    customer_blink = addSprite(customer, "Order_EB.png", designPoint(232, 643), 1.0f, 0);
    blink(customer_blink);

    hintBetween(help_order, 711, 450, 711, 410, 1.1f);

    addKeyboardListener();
    squeeze({});
    startUpGuard(bg, 1.1f);
    return true;
}

void Order_scean::onTouchesBegan(const std::vector<hearth::Touch*>& touches, hearth::Event*) {
    const std::optional<Vec2> touch = lastTouchInLayer(touches);
    if (!touch)
        return;
    touch_point = *touch;
    if (guardRunning())
        return;
    // Fixed in the design space: it does not follow the customer.
    if (!designRect(618, 300, 150, 150).containsPoint(touch_point))
        return;

    help_order->hide_hint();
    customer->setTexture("Order_Main_Girl_2.png");
    help_order->parti_main(designPoint(766, 507), 0.0f);
    touchLock(0.5f);
    scheduleOnce([this](float) { navigate(); }, 0.5f, "navigate");
}

void Order_scean::navigate() {
    navigate_main();
}
