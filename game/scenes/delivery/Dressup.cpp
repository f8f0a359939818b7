#include "game/scenes/delivery/Dressup.h"

#include <cstdio>
#include <optional>

#include "game/app/DesignCoordinates.h"
#include "game/app/Globals.h"
#include "game/frame/SceneKit.h"
#include "game/frame/helper_class.h"
#include "hearth/scene/Sprite.h"
#include "hearth/time/DelayTime.h"
#include "hearth/time/EaseActions.h"
#include "hearth/time/InstantActions.h"
#include "hearth/time/MoveActions.h"
#include "hearth/time/Repeat.h"
#include "hearth/time/ScaleActions.h"
#include "hearth/time/Sequence.h"
#include "hearth/time/Spawn.h"

using hearth::DelayTime;
using hearth::EaseBackInOut;
using hearth::MoveTo;
using hearth::ScaleTo;
using hearth::Sequence;
using hearth::Sprite;
using hearth::Vec2;

namespace {

/// One category's items, choice, flag, garment on the character and its pictures.
struct Wardrobe {
    std::array<Sprite*, 5> Dressup::*items;
    int Dressup::*chosen;
    int Dressup::*picked;
    Sprite* Dressup::*worn;
    const char* wornPattern;
};

/// Indexed by category - 1.
const Wardrobe kWardrobes[4] = {
    {&Dressup::cap_items, &Dressup::chosen_cap, &Dressup::picked_cap, &Dressup::worn_cap,
     "Dressup_main_cap_%d.png"},
    {&Dressup::pant_items, &Dressup::chosen_pant, &Dressup::picked_pant, &Dressup::worn_pant,
     "Dressup_main_pant_%d.png"},
    {&Dressup::shirt_items, &Dressup::chosen_shirt, &Dressup::picked_shirt, &Dressup::worn_shirt,
     "Dressup_main_shirt_%d.png"},
    {&Dressup::shoes_items, &Dressup::chosen_shoes, &Dressup::picked_shoes, &Dressup::worn_shoes,
     "Dressup_main_shoes_%d.png"},
};

void wornPicture(char (&file)[64], const Wardrobe& w, int n) {
    std::snprintf(file, sizeof file, w.wornPattern, n);
}

/// From off screen to `to`, half a second after the scene opens.
hearth::FiniteTimeAction* slideIn(Vec2 to) {
    return Sequence::create(DelayTime::create(0.5f),
                            EaseBackInOut::create(MoveTo::create(0.5f, to)));
}

/// Grows an item to its full size after `delay`.
hearth::FiniteTimeAction* growAfter(float delay) {
    return Sequence::create(DelayTime::create(delay),
                            EaseBackInOut::create(ScaleTo::create(0.75f, 1, 1)));
}

}  // namespace

hearth::Scene* Dressup::createScene() {
    return SceneFrame::createScene<Dressup>();
}

bool Dressup::init() {
    if (!openScene({.scene = SceneId::Dressup, .helper = &help_dressup, .startingValues = [this] {
                        category = 1;
                    }}))
        return false;

    const float s = uniformScale();
    bg = addSprite(this, "Dressup_bg.png", designPoint(512, 384), s, 0);
    left_panel = addSprite(this, "Dressup_panel_left.png", designPoint(-300, 398), s, 0);
    const float buttonY[4] = {417, 303, 188, 78};
    for (int i = 0; i < 4; ++i) {
        char file[64];
        std::snprintf(file, sizeof file, "Dressup_panel_button_%d.png", i + 1);
        category_buttons[i] = addSprite(left_panel, file, designPoint(69, buttonY[i]), 1.0f, 0);
    }
    right_panel = addSprite(this, "Dressup_panel_right.png", designPoint(1300, 400), 1.0f, 0);
    right_panel->setScaleY(1.2f * scaleFactorY());

    const float capY[5] = {477, 377, 277, 177, 77};
    const float pantY[5] = {503, 370, 248, 140, 49};
    const float shirtY[5] = {520, 410, 300, 190, 80};
    const float shoesY[5] = {477, 377, 277, 177, 77};
    for (int i = 0; i < 5; ++i) {
        const int n = i + 1;
        char file[64];
        std::snprintf(file, sizeof file, "Dressup_panel_cap_%d.png", n);
        cap_items[i] = addSprite(right_panel, file, designPoint(76, capY[i]), 0.0f, 0);
        std::snprintf(file, sizeof file, "Dressup_panel_pant_%d.png", n);
        pant_items[i] = addSprite(right_panel, file, designPoint(76, pantY[i]), 0.0f, 0);
        std::snprintf(file, sizeof file, "Dressup_panel_shirt_%d.png", n);
        shirt_items[i] = addSprite(right_panel, file, designPoint(76, shirtY[i]), 0.0f, 0);
        std::snprintf(file, sizeof file, "Dressup_panel_shoes_%d.png", n);
        shoes_items[i] = addSprite(right_panel, file, designPoint(72, shoesY[i]), 0.0f, 0);
    }

    character = addSprite(this, "Dressup_char.png", designPoint(525, 406), 1.0f, 0);
    eye_blink = addSprite(this, "Dressup_char_EB.png", designPoint(532, 661), 1.0f, 0);
    worn_cap = addSprite(this, "Dressup_main_cap_1.png", designPoint(531, 718), 1.0f, 0);
    worn_cap->setVisible(false);
    worn_pant = addSprite(this, "Dressup_main_pant_1.png", designPoint(513, 289), 1.0f, 0);
    worn_pant->setVisible(false);
    worn_shirt = addSprite(this, "Dressup_main_shirt_1.png", designPoint(529, 511), 1.0f, 0);
    worn_shirt->setVisible(false);
    // Shoes of a picture the panel does not offer, so the first pair is always a change.
    worn_shoes = addSprite(this, "Dressup_main_shoes_6.png", designPoint(562, 79), 1.0f, 0);
    next_button = addSprite(this, "Level_next_btn.png", designPoint(870, 699), 1.0f, 10);
    helper_class::Scale_in_out(next_button);
    next_button->setVisible(false);

    left_panel->stopAllActions();
    left_panel->runAction(slideIn(designPoint(10, 398)));
    right_panel->stopAllActions();
    right_panel->runAction(slideIn(designPoint(1022, 400)));
    for (Sprite* cap : cap_items) {
        cap->stopAllActions();
        cap->runAction(growAfter(0.5f));
    }
    eye_blink->stopAllActions();
    eye_blink->runAction(hearth::RepeatForever::create(
        Sequence::create(hearth::Show::create(), DelayTime::create(0.5f), hearth::Hide::create(),
                         DelayTime::create(2.0f))));

    addKeyboardListener();
    squeeze({{bg, 1.2f}});
    adCheck();
    return true;
}

void Dressup::onTouchesBegan(const std::vector<hearth::Touch*>& touches, hearth::Event*) {
    if (isReviewRunning)
        return;
    const std::optional<Vec2> touch = lastTouchInLayer(touches);
    if (!touch)
        return;
    const Vec2 layerPoint = *touch;
    const Vec2 world = convertToWorldSpace(layerPoint);
    const Vec2 leftPoint = left_panel->convertToNodeSpace(world);
    const Vec2 rightPoint = right_panel->convertToNodeSpace(world);

    for (int n = 1; n <= 4; ++n) {
        Sprite* button = category_buttons[n - 1];
        if (!button->getBoundingBox().containsPoint(leftPoint))
            continue;
        category = n;
        helper_class::Tap_sound();
        helper_class::Scale_in_out_once(button);
        scale_right_main();
        touchLock(1.2f);
    }

    [&] {
        for (int n = 1; n <= 5; ++n) {
            for (int c = 1; c <= 4; ++c) {
                const Wardrobe& w = kWardrobes[c - 1];
                Sprite* item = (this->*w.items)[n - 1];
                if (item->getBoundingBox().containsPoint(rightPoint) &&
                    item->getNumberOfRunningActions() == 0 && n != this->*w.chosen) {
                    choose(c, n, layerPoint);
                    return;
                }
            }
        }
    }();

    if (picked_cap == 1 && picked_pant == 1 && picked_shirt == 1 && picked_shoes == 1) {
        help_dressup->parti_full_main(0.75f);
        praiseAfter(this, 0.0f);
        next_button->runAction(Sequence::create(DelayTime::create(0.25f), hearth::Show::create()));
        picked_cap = 2;
        return;
    }
    nextButtonTapped(layerPoint);
}

void Dressup::choose(int c, int n, Vec2 layerPoint) {
    const Wardrobe& w = kWardrobes[c - 1];
    this->*w.picked = 1;
    this->*w.chosen = n;
    Sprite* item = (this->*w.items)[n - 1];
    helper_class::Tap_sound();
    helper_class::Scale_in_out_once(item);

    char file[64];
    wornPicture(file, w, n);
    Sprite* worn = this->*w.worn;
    Sprite* flying = addSprite(this, file, layerPoint, 0.0f, 0);
    flying->stopAllActions();
    flying->runAction(
        Sequence::create(hearth::Spawn::create(ScaleTo::create(0.5f, 1, 1),
                                               MoveTo::create(0.5f, worn->getPosition())),
                         MoveTo::create(0.0f, hiddenPoint())));

    help_dressup->parti_main(worn->getPosition(), 0.5f);
    scheduleOnce([this](float) { change_texture(); }, 0.5f, "change_texture");
    touchLock(0.5f);
}

void Dressup::scale_right_main() {
    for (int i = 0; i < 5; ++i) {
        for (Sprite* item : {cap_items[i], pant_items[i], shoes_items[i], shirt_items[i]}) {
            item->stopAllActions();
            item->runAction(EaseBackInOut::create(ScaleTo::create(0.5f, 0, 0)));
        }
        Sprite* current = (this->*kWardrobes[category - 1].items)[i];
        current->runAction(growAfter(0.6f));
    }
}

void Dressup::change_texture() {
    if (category < 1 || category > 4)
        return;
    const Wardrobe& w = kWardrobes[category - 1];
    Sprite* worn = this->*w.worn;
    char file[64];
    wornPicture(file, w, this->*w.chosen);
    worn->setVisible(true);
    worn->setTexture(file);
}

void Dressup::onTouchesMoved(const std::vector<hearth::Touch*>& touches, hearth::Event*) {
    lastTouchInLayer(touches);
}

void Dressup::onTouchesEnded(const std::vector<hearth::Touch*>& touches, hearth::Event*) {
    lastTouchInLayer(touches);
}
