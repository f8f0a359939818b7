/*
 * Lays out the dress-up screen and turns touches into clothes on the character. init places both
 * panels off screen, slides them in and grows the first category's items. touchBegan tries the
 * category buttons, then the items, then the reward, and leaves the next button for last. A picked
 * item goes through choose, which records it, sends a picture flying from the finger and schedules
 * change_texture to swap the worn garment as the picture lands. All four categories share this
 * path through kWardrobes.
 */
#include "game/scenes/delivery/Dressup.h"

#include <cstdio>
#include <optional>
#include <string>

#include "game/app/DesignCoordinates.h"
#include "game/app/Globals.h"
#include "game/frame/SceneKit.h"
#include "game/frame/SceneLayout.h"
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
    // These are pointers to members, not to sprites, so one constant table serves any Dressup
    // object through this->*w.items. The table stands outside the class, so the members it names
    // have to stay public.
    std::array<Sprite*, 5> Dressup::*items;
    int Dressup::*chosen;
    int Dressup::*picked;
    Sprite* Dressup::*worn;
    // A printf pattern with a single %d for the item number: the cap pattern with 3 gives
    // Dressup_main_cap_3.png.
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

// The buffer is taken as a reference to an array, so sizeof yields 64 and not the size of a
// pointer. The longest name, such as Dressup_main_shirt_5.png, needs 25 bytes with its terminator.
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

// The scene chain's row for Dressup stores the address of this function as its factory, so it has
// to stay static and take no arguments.
hearth::Scene* Dressup::createScene() {
    return SceneFrame::createScene<Dressup>();
}

bool Dressup::init() {
    if (!openScene({.scene = SceneId::Dressup, .helper = &help_dressup, .startingValues = [this] {
                        // Has to be 1 to 4 before the first tap, because scale_right_main indexes
                        // kWardrobes with category - 1 unchecked. 1 also matches the caps that
                        // init grows below.
                        category = 1;
                    }}))
        return false;

    // clang-format off
    layOut(this, {
        {.field = &bg, .image = "Dressup_bg.png", .at = {512, 384}},
        {.field = &left_panel, .image = "Dressup_panel_left.png", .at = {-300, 398}},
    });
    // Rows 5 to 8: the category buttons, 1 to 4 from the top.
    const float buttonY[4] = {417, 303, 188, 78};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string file = "Dressup_panel_button_" + std::to_string(i + 1) + ".png";
        // Button positions are in the left panel's own space, so the buttons travel with it when
        // it slides in.
        layOutRow(left_panel, {.field = &category_buttons[i], .image = file.c_str(),
                               .at = {69, buttonY[i]}, .scale = 1});
    }
    // Both panels start beyond the edges, at x -300 and 1300, and slideIn later brings them to 10
    // and 1022 at unchanged height.
    layOut(this, {{.field = &right_panel, .image = "Dressup_panel_right.png", .at = {1300, 400},
                   .scale = 1, .scaleY = 1.2f * scaleFactorY()}});
    // Rows 10 to 29: for n = 1 to 5 in turn, the n-th cap, pants, shirt and shoes, grown later.
    const float capY[5] = {477, 377, 277, 177, 77};
    const float pantY[5] = {503, 370, 248, 140, 49};
    const float shirtY[5] = {520, 410, 300, 190, 80};
    const float shoesY[5] = {477, 377, 277, 177, 77};
    // All twenty items start at scale 0. The five of a category share the panel with the other
    // fifteen, so only their scale decides which set is seen and can be touched.
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        // The rows below keep bare pointers into these strings, so the strings have to live until
        // layOut returns.
        const std::string cap = "Dressup_panel_cap_" + n + ".png";
        const std::string pant = "Dressup_panel_pant_" + n + ".png";
        const std::string shirt = "Dressup_panel_shirt_" + n + ".png";
        const std::string shoes = "Dressup_panel_shoes_" + n + ".png";
        layOut(right_panel, {
            {.field = &cap_items[i], .image = cap.c_str(), .at = {76, capY[i]}, .scale = 0},
            {.field = &pant_items[i], .image = pant.c_str(), .at = {76, pantY[i]}, .scale = 0},
            {.field = &shirt_items[i], .image = shirt.c_str(), .at = {76, shirtY[i]}, .scale = 0},
            {.field = &shoes_items[i], .image = shoes.c_str(), .at = {72, shoesY[i]}, .scale = 0},
        });
    }
    // Shoes of a picture the panel does not offer, so the first pair is always a change.
    layOut(this, {
        {.field = &character, .image = "Dressup_char.png", .at = {525, 406}, .scale = 1},
        {.field = &eye_blink, .image = "Dressup_char_EB.png", .at = {532, 661}, .scale = 1},
        {.field = &worn_cap, .image = "Dressup_main_cap_1.png", .at = {531, 718}, .scale = 1, .visible = false},
        {.field = &worn_pant, .image = "Dressup_main_pant_1.png", .at = {513, 289}, .scale = 1, .visible = false},
        {.field = &worn_shirt, .image = "Dressup_main_shirt_1.png", .at = {529, 511}, .scale = 1, .visible = false},
        {.field = &worn_shoes, .image = "Dressup_main_shoes_6.png", .at = {562, 79}, .scale = 1},
        nextButtonRow({870, 699}, 10),
    });
    // clang-format on

    left_panel->stopAllActions();
    left_panel->runAction(slideIn(designPoint(10, 398)));
    right_panel->stopAllActions();
    right_panel->runAction(slideIn(designPoint(1022, 400)));
    // Only the caps grow, as category is 1. They start together with the panel's slide and finish
    // at 0.5 + 0.75 = 1.25 s, a quarter second after it stops.
    for (Sprite* cap : cap_items) {
        cap->stopAllActions();
        cap->runAction(growAfter(0.5f));
    }
    blinkForever(eye_blink, 0.5f, 2.0f);

    addKeyboardListener();
    squeeze({{bg, 1.2f}});
    adCheck();
    return true;
}

void Dressup::touchBegan(Vec2 layerPoint) {
    if (isReviewRunning)
        return;
    // Buttons and items have bounding boxes in their panel's space, so the touch is converted once
    // for each panel. layerPoint itself stays in use for the flying picture and the next button.
    const Vec2 world = convertToWorldSpace(layerPoint);
    const Vec2 leftPoint = left_panel->convertToNodeSpace(world);
    const Vec2 rightPoint = right_panel->convertToNodeSpace(world);

    for (int n = 1; n <= 4; ++n) {
        Sprite* button = category_buttons[static_cast<std::size_t>(n - 1)];
        if (!button->getBoundingBox().containsPoint(leftPoint))
            continue;
        category = n;
        helper_class::Tap_sound();
        helper_class::Scale_in_out_once(button);
        scale_right_main();
        // The regrowth ends at 0.6 + 0.75 = 1.35 s, later than this lock's 1.2 s. The
        // running-action test in the item loop covers the difference.
        touchLock(1.2f);
    }

    // A lambda called on the spot: its return leaves both loops at the first hit, yet the reward
    // check below still runs in the same touch, so the fourth category's first choice can set it
    // off.
    [&] {
        for (int n = 1; n <= 5; ++n) {
            for (int c = 1; c <= 4; ++c) {
                const Wardrobe& w = kWardrobes[c - 1];
                Sprite* item = (this->*w.items)[static_cast<std::size_t>(n - 1)];
                // There is no test for the current category: items of the others are shrunk to
                // nothing, so a touch does not find them. An item still growing or shrinking is
                // refused, and so is the one already worn.
                if (item->getBoundingBox().containsPoint(rightPoint) &&
                    item->getNumberOfRunningActions() == 0 && n != this->*w.chosen) {
                    choose(c, n, layerPoint);
                    return;
                }
            }
        }
    }();

    if (picked_cap == 1 && picked_pant == 1 && picked_shirt == 1 && picked_shoes == 1) {
        finale(0.75f, 0.0f, 0.25f);
        // With all four at 1 the reward runs and the cap's flag moves on to 2. A new shirt then
        // sets only picked_shirt to 1, and the condition stays false.
        picked_cap = 2;
        return;
    }
    nextButtonTapped(layerPoint);
}

void Dressup::choose(int c, int n, Vec2 layerPoint) {
    const Wardrobe& w = kWardrobes[c - 1];
    this->*w.picked = 1;
    // Stored before the flight because change_texture reads it half a second later to build the
    // file name.
    this->*w.chosen = n;
    Sprite* item = (this->*w.items)[static_cast<std::size_t>(n - 1)];
    helper_class::Tap_sound();
    helper_class::Scale_in_out_once(item);

    char file[64];
    wornPicture(file, w, n);
    Sprite* worn = this->*w.worn;
    // Starts at the finger with scale 0. The worn garment is a sibling in the same layer, so its
    // position serves directly as the target, even while it is still invisible.
    Sprite* flying = addSprite(this, file, layerPoint, 0.0f, 0);
    flying->stopAllActions();
    flying->runAction(
        Sequence::create(hearth::Spawn::create(ScaleTo::create(0.5f, 1, 1),
                                               MoveTo::create(0.5f, worn->getPosition())),
                         MoveTo::create(0.0f, hiddenPoint())));

    help_dressup->parti_main(worn->getPosition(), 0.5f);
    // The same 0.5 s as the flight and the burst, so the garment changes when the picture arrives
    // and is moved off screen.
    scheduleOnce([this](float) { change_texture(); }, 0.5f, "change_texture");
    touchLock(0.5f);
}

void Dressup::scale_right_main() {
    for (std::size_t i = 0; i < 5; ++i) {
        for (Sprite* item : {cap_items[i], pant_items[i], shoes_items[i], shirt_items[i]}) {
            item->stopAllActions();
            item->runAction(EaseBackInOut::create(ScaleTo::create(0.5f, 0, 0)));
        }
        // Runs beside the shrink just started, so its actions must not be stopped here. The 0.6 s
        // delay outlasts the 0.5 s shrink, which keeps the two from driving the scale together.
        Sprite* current = (this->*kWardrobes[category - 1].items)[i];
        current->runAction(growAfter(0.6f));
    }
}

void Dressup::change_texture() {
    // Keeps category - 1 inside the table's indices 0 to 3.
    if (category < 1 || category > 4)
        return;
    const Wardrobe& w = kWardrobes[category - 1];
    Sprite* worn = this->*w.worn;
    char file[64];
    wornPicture(file, w, this->*w.chosen);
    // Matters for the first cap, pants and shirt, which init lays out invisible; the shoes are
    // visible from the start.
    worn->setVisible(true);
    worn->setTexture(file);
}
