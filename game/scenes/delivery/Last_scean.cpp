#include "game/scenes/delivery/Last_scean.h"

#include <cstdio>
#include <optional>

#include "game/app/DesignCoordinates.h"
#include "game/app/Globals.h"
#include "game/frame/SceneKit.h"
#include "game/frame/helper_class.h"
#include "hearth/scene/Sprite.h"
#include "hearth/time/DelayTime.h"
#include "hearth/time/InstantActions.h"
#include "hearth/time/MoveActions.h"
#include "hearth/time/Repeat.h"
#include "hearth/time/RotateActions.h"
#include "hearth/time/Sequence.h"

using hearth::Sprite;
using hearth::Vec2;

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

    const float s = uniformScale();
    bg_1 = addSprite(street_layer, "Last_scean_bg_1.png", designPoint(1024, 384), s);
    bg_2 = addSprite(street_layer, "Last_scean_bg_2.png", designPoint(3072, 384), s);
    bg_3 = addSprite(street_layer, "Last_scean_bg_3.png",
                     Vec2(3072 * scaleFactorX() + 2048, 384 * scaleFactorY()), s);

    next_button = addSprite(this, "Level_next_btn.png", designPoint(950, 699), 1.0f, 10);
    helper_class::Scale_in_out(next_button);
    next_button->setVisible(false);

    bike_layer = hearth::Layer::create();
    bike_layer->setPosition(Vec2(-500, -75));
    addChild(bike_layer, 0);
    const auto bikePart = [this](const char* file, float x, float y) {
        Sprite* part = addSprite(bike_layer, file, designPoint(x, y), 1.0f);
        part->setScale(scaleFactorX(), scaleFactorY());
        return part;
    };
    right_tyre = bikePart("MS_bike_tyre.png", 925, 136);
    left_tyre = bikePart("MS_bike_tyre.png", 663, 136);
    bike_body = bikePart("MS_bike_main.png", 770, 255);
    bike_girl = bikePart("MS_bike_girl.png", 749, 303);
    bike_girl->setVisible(false);

    const Vec2 waiting[5] = {{}, {1395, 324}, {2466, 312}, {3604, 324}, {4675, 324}};
    for (int n = 1; n <= 4; ++n) {
        char file[40];
        std::snprintf(file, sizeof file, "Last_scean_char_%d_down.png", n);
        customers[n] = addSprite(street_layer, file, designPoint(waiting[n].x, waiting[n].y), 1.0f);
    }
    main_girl = addSprite(street_layer, "Last_scean_Main_Girl_1.png", designPoint(234, 297), 0.8f);

    hint_at(241, 566, 526, 0.5f);
    addKeyboardListener();
    return true;
}

void Last_scean::hint_at(float x, float top, float bottom, float delay) {
    hintBetween(help_last, x, top, x, bottom, delay);
}

void Last_scean::onTouchesBegan(const std::vector<hearth::Touch*>& touches, hearth::Event*) {
    const std::optional<Vec2> layer_point = lastTouchInLayer(touches);
    if (!layer_point)
        return;
    const Vec2 world = convertToWorldSpace(*layer_point);
    const Vec2 bike_point = bike_layer->convertToNodeSpace(world);
    const Vec2 street_point = street_layer->convertToNodeSpace(world);

    if (main_girl->getBoundingBox().containsPoint(street_point)) {
        helper_class::Tap_sound();
        main_girl_tapped();
    } else if (bike_girl->getBoundingBox().containsPoint(bike_point)) {
        bike_girl_tapped();
    } else {
        nextButtonTapped(*layer_point);
    }
}

void Last_scean::main_girl_tapped() {
    switch (step) {
        case 1:
            help_last->hide_hint();
            help_last->parti_main(main_girl->getPosition(), 0);
            hint_at(1412, 477, 427, 7.0f);  // over the scooter where the ride ends
            ride(1200);
            break;
        case 3:
            help_last->hide_hint();
            hint_at(1531, 658, 628, 0.5f);
            hand_over(1);
            break;
        case 4:
            help_last->hide_hint();
            help_last->parti_main(main_girl->getPosition(), 0);
            ride(900);
            break;
        case 6:
            hand_over(2);
            break;
        case 7:
            help_last->parti_main(main_girl->getPosition(), 0);
            ride(1100);
            break;
        case 9:
            hand_over(3);
            break;
        case 10:
            help_last->parti_main(main_girl->getPosition(), 0);
            ride(1100);
            break;
        case 12:
            hand_over(4);
            break;
        case 13:
            help_last->parti_main(main_girl->getPosition(), 0);
            ride(750);
            next_button->runAction(
                hearth::Sequence::create(hearth::DelayTime::create(7.0f), hearth::Show::create()));
            praiseAfter(this, 5.5f);
            break;
        default:
            return;
    }
    ++step;
}

void Last_scean::bike_girl_tapped() {
    switch (step) {
        case 2:
            help_last->hide_hint();
            hint_at(1531, 658, 628, 0.0f);  // over the girl getting off
            stop_at(1520, 368);
            break;
        case 5:
            stop_at(2608, 364);
            break;
        case 8:
            stop_at(3724, 373);
            break;
        case 11:
            stop_at(4809, 374);
            break;
        default:
            return;
    }
    ++step;
}

void Last_scean::ride(float distance) {
    bike_girl->setVisible(true);
    main_girl->setVisible(false);
    street_layer->runAction(hearth::MoveBy::create(7.0f, Vec2(-distance, 0)));
    for (Sprite* tyre : {right_tyre, left_tyre}) {
        tyre->stopAllActions();
        tyre->runAction(hearth::Repeat::create(hearth::RotateBy::create(2.3f, 360.0f), 3));
    }
    touchLock(7.0f);
}

void Last_scean::stop_at(float x, float y) {
    bike_girl->setVisible(false);
    main_girl->stopAllActions();
    main_girl->setVisible(true);
    main_girl->setTexture("Last_scean_Main_Girl_2.png");
    main_girl->setPosition(designPoint(x, y));
}

void Last_scean::hand_over(int n) {
    help_last->parti_main(customers[n]->getPosition(), 0);
    char file[40];
    std::snprintf(file, sizeof file, "Last_scean_char_%d_Up.png", n);
    customers[n]->setTexture(file);
    main_girl->setTexture("Last_scean_Main_Girl_1.png");
}
