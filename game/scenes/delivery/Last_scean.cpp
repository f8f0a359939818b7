#include "game/scenes/delivery/Last_scean.h"

#include <array>
#include <cstdio>
#include <string>

#include "game/app/DesignCoordinates.h"
#include "game/app/Globals.h"
#include "game/frame/SceneKit.h"
#include "game/frame/SceneLayout.h"
#include "game/frame/helper_class.h"
#include "hearth/base/Assert.h"
#include "hearth/scene/Sprite.h"
#include "hearth/time/DelayTime.h"
#include "hearth/time/InstantActions.h"
#include "hearth/time/MoveActions.h"
#include "hearth/time/Repeat.h"
#include "hearth/time/RotateActions.h"
#include "hearth/time/Sequence.h"

using hearth::Sprite;
using hearth::Vec2;

/// Where the hand points down at the street: at `x`, sliding between two heights.
struct Last_scean::HintAt {
    float x, top, bottom;
};

/// One delivery: how far the street scrolls on the way to the customer, where the girl gets off
/// in the street, and where the hand guides her, on the first delivery only: after mounting
/// (shown when the ride ends), after getting off, and at the hand-over.
struct Last_scean::Delivery {
    int customer;
    float ride;
    Vec2 stop;
    std::optional<HintAt> mountHint{};
    std::optional<HintAt> stopHint{};
    std::optional<HintAt> handOverHint{};
};

namespace {

/// The last ride, from the fourth customer out of the street.
constexpr float kRideHome = 750;

}  // namespace

const Last_scean::Delivery& Last_scean::delivery(int forStep) {
    // clang-format off
    static const std::array<Delivery, 4> table{{
        {.customer = 1, .ride = 1200, .stop = {1520, 368},
         .mountHint = HintAt{1412, 477, 427}, .stopHint = HintAt{1531, 658, 628},
         .handOverHint = HintAt{1531, 658, 628}},
        {.customer = 2, .ride = 900, .stop = {2608, 364}},
        {.customer = 3, .ride = 1100, .stop = {3724, 373}},
        {.customer = 4, .ride = 1100, .stop = {4809, 374}},
    }};
    // clang-format on
    HEARTH_ASSERT(forStep >= 1 && forStep <= 12, "steps 1 to 12 belong to the four deliveries");
    return table[static_cast<std::size_t>((forStep - 1) / 3)];
}

hearth::Scene* Last_scean::createScene() {
    return SceneFrame::createScene<Last_scean>();
}

bool Last_scean::init() {
    if (!openScene({.scene = SceneId::Last_scean,
                    .helper = &help_last,
                    .startingValues = [this] { step = 1; },
                    .overlayPosition = {-330, 210},
                    .helperOnSubLayer = true}))
        return false;
    // The helper's sub-layer is the street: hints and bursts scroll with it.
    street_layer = static_cast<hearth::Layer*>(help_last->getParent());

    // The third picture follows the second one 2048 layer units on, whatever the scale.
    // clang-format off
    layOut(street_layer, {
        {.field = &bg_1, .image = "Last_scean_bg_1.png", .at = {1024, 384}},
        {.field = &bg_2, .image = "Last_scean_bg_2.png", .at = {3072, 384}},
        {.field = &bg_3, .image = "Last_scean_bg_3.png",
         .at = {3072 * scaleFactorX() + 2048, 384 * scaleFactorY()}, .place = Place::Unscaled},
    });
    layOut(this, {nextButtonRow({950, 699}, 10)});
    // clang-format on

    bike_layer = hearth::Layer::create();
    bike_layer->setPosition(Vec2(-500, -75));
    addChild(bike_layer, 0);
    const Scooter bike = addScooter(bike_layer);
    right_tyre = bike.front_tyre;
    left_tyre = bike.back_tyre;
    bike_body = bike.body;
    bike_girl = bike.rider;
    bike_girl->setVisible(false);

    // clang-format off
    layOut(street_layer, {
        {.field = &customers[1], .image = "Last_scean_char_1_down.png", .at = {1395, 324}, .scale = 1},
        {.field = &customers[2], .image = "Last_scean_char_2_down.png", .at = {2466, 312}, .scale = 1},
        {.field = &customers[3], .image = "Last_scean_char_3_down.png", .at = {3604, 324}, .scale = 1},
        {.field = &customers[4], .image = "Last_scean_char_4_down.png", .at = {4675, 324}, .scale = 1},
        {.field = &main_girl, .image = "Last_scean_Main_Girl_1.png", .at = {234, 297}, .scale = 0.8f},
    });
    // clang-format on

    hint_at(241, 566, 526, 0.5f);
    addKeyboardListener();
    return true;
}

void Last_scean::hint_at(float x, float top, float bottom, float delay) {
    hint(x, top, x, bottom, delay);
}

void Last_scean::guide(const std::optional<HintAt>& at, float delay) {
    if (!at)
        return;
    help_last->hide_hint();
    hint_at(at->x, at->top, at->bottom, delay);
}

void Last_scean::touchBegan(Vec2 layer_point) {
    const Vec2 world = convertToWorldSpace(layer_point);
    const Vec2 bike_point = bike_layer->convertToNodeSpace(world);
    const Vec2 street_point = street_layer->convertToNodeSpace(world);

    if (main_girl->getBoundingBox().containsPoint(street_point)) {
        helper_class::Tap_sound();
        main_girl_tapped();
    } else if (bike_girl->getBoundingBox().containsPoint(bike_point)) {
        bike_girl_tapped();
    } else {
        nextButtonTapped(layer_point);
    }
}

void Last_scean::main_girl_tapped() {
    if (step == 13) {
        help_last->hide_hint();
        help_last->parti_main(main_girl->getPosition(), 0);
        ride(kRideHome);
        next_button->runAction(
            hearth::Sequence::create(hearth::DelayTime::create(7.0f), hearth::Show::create()));
        praiseAfter(this, 5.5f);
    } else if (step >= 1 && step <= 12 && step % 3 == 1) {  // mounting
        const Delivery& d = delivery(step);
        help_last->hide_hint();
        help_last->parti_main(main_girl->getPosition(), 0);
        // The first hint waits over the scooter for the end of the ride.
        if (d.mountHint)
            hint_at(d.mountHint->x, d.mountHint->top, d.mountHint->bottom, 7.0f);
        ride(d.ride);
    } else if (step >= 1 && step <= 12 && step % 3 == 0) {  // handing the pizza over
        const Delivery& d = delivery(step);
        guide(d.handOverHint, 0.5f);
        hand_over(d.customer);
    } else {
        return;
    }
    ++step;
}

void Last_scean::bike_girl_tapped() {
    if (step < 1 || step > 12 || step % 3 != 2)
        return;
    const Delivery& d = delivery(step);
    guide(d.stopHint, 0.0f);
    stop_at(d.stop.x, d.stop.y);
    ++step;
}

void Last_scean::ride(float distance) {
    bike_girl->setVisible(true);
    main_girl->setVisible(false);
    // A relative move, so the distances of successive rides add up.
    street_layer->runAction(hearth::MoveBy::create(7.0f, Vec2(-distance, 0)));
    for (Sprite* tyre : {right_tyre, left_tyre}) {
        tyre->stopAllActions();
        // Three turns of 2.3 s take 6.9 s, just inside the 7 s ride, and whole turns bring the
        // tyres back to their starting angle.
        tyre->runAction(hearth::Repeat::create(hearth::RotateBy::create(2.3f, 360.0f), 3));
    }
    touchLock(7.0f);
}

void Last_scean::stop_at(float x, float y) {
    // The two girls trade places: the one on the scooter vanishes and main_girl appears at a
    // street position, showing picture 2 until hand_over sets picture 1 again.
    bike_girl->setVisible(false);
    main_girl->stopAllActions();
    main_girl->setVisible(true);
    main_girl->setTexture("Last_scean_Main_Girl_2.png");
    main_girl->setPosition(designPoint(x, y));
}

void Last_scean::hand_over(int n) {
    // n must be 1 to 4, the slots that init filled. The burst can use the customer's position
    // directly because the helper shares the street layer.
    help_last->parti_main(customers[n]->getPosition(), 0);
    char file[40];
    std::snprintf(file, sizeof file, "Last_scean_char_%d_Up.png", n);
    customers[n]->setTexture(file);
    main_girl->setTexture("Last_scean_Main_Girl_1.png");
}
