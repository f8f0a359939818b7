/*
 * Brings two rows of pizzas in on moving belts and turns a tap into a change of scene. A tap on a
 * pizza stores its number, locks touch and starts a 0.5 s timer that ends in goToLevel; the home
 * button and the back key both leave through followBack instead. touchBegan and onKeyReleased are
 * tied together by the timer's key, "goToLevel": the first schedules under it and the second
 * cancels by it.
 */
#include "game/scenes/front/LevelScreen.h"

#include "game/app/DesignCoordinates.h"
#include "game/app/Globals.h"
#include "game/app/Transitions.h"
#include "game/bridge/CommanBridge.h"
#include "game/frame/SceneLayout.h"
#include "game/frame/helper_class.h"
#include "hearth/input/EventListener.h"
#include "hearth/scene/Sprite.h"
#include "hearth/time/DelayTime.h"
#include "hearth/time/JumpActions.h"
#include "hearth/time/MoveActions.h"
#include "hearth/time/Repeat.h"
#include "hearth/time/ScaleActions.h"
#include "hearth/time/Sequence.h"

using hearth::DelayTime;
using hearth::MoveTo;
using hearth::Sequence;
using hearth::Vec2;

hearth::Scene* LevelScreen::createScene() {
    return SceneFrame::createScene<LevelScreen>();
}

// The sprite fields are plain pointers, so nothing is deleted through them here.
LevelScreen::~LevelScreen() = default;

bool LevelScreen::init() {
    Opening opening;
    opening.scene = SceneId::LevelScreen;
    opening.helper = &help_level;
    opening.hasOverlay = false;
    // Comes before the layout; when it fails, init stops with no sprite created, and the pointers
    // stay null.
    if (!openScene(opening))
        return false;

    // The belt strips are anchored at their left edge so that they reach past the screen's left
    // side; both rows of pizzas wait off screen to the right.
    constexpr Vec2 kLeftEdge{0, 0.5f};
    // clang-format off
    layOut(this, {
        {.field = &bg, .image = "Level_bg.png", .at = {512, 384}},
        {.field = &belt_back_upper, .image = "Level_belt_back.png", .at = {-88, 414}, .scale = 1.3f, .scaleY = 1, .anchor = kLeftEdge},
        {.field = &belt_back_lower, .image = "Level_belt_back.png", .at = {-88, 76}, .scale = 1.3f, .scaleY = 1, .anchor = kLeftEdge},
        {.field = &chain_upper, .image = "Level_belt_chain.png", .at = {-88, 414}, .scale = 1.3f, .scaleY = 1, .anchor = kLeftEdge},
        {.field = &chain_lower, .image = "Level_belt_chain.png", .at = {-88, 76}, .scale = 1.3f, .scaleY = 1, .anchor = kLeftEdge},
        {.field = &belt_upper, .image = "Level_belt_main.png", .at = {-88, 499}, .scale = 1, .anchor = kLeftEdge},
        {.field = &belt_lower, .image = "Level_belt_main.png", .at = {-88, 164}, .scale = 1, .anchor = kLeftEdge},
        {.field = &pizzas[0], .image = "Level_main_pizza_1.png", .at = {1300, 522}, .scale = 1},
        {.field = &pizzas[1], .image = "Level_main_pizza_2.png", .at = {1300, 523}, .scale = 1},
        {.field = &pizzas[2], .image = "Level_main_pizza_3.png", .at = {1300, 188}, .scale = 1},
        {.field = &pizzas[3], .image = "Level_main_pizza_4.png", .at = {1300, 188}, .scale = 1},
        {.field = &home_button, .image = "Setting_home.png", .at = {0, 680}},
    });
    // clang-format on
    belt_upper->runAction(MoveTo::create(5.0f, designPoint(-800, 499)));
    // Both belts travel from x -88 to -800, 712 design units in 5 s, and so stop at the moment the
    // pizzas arrive.
    belt_lower->runAction(MoveTo::create(5.0f, designPoint(-800, 164)));
    // The right-hand pizzas wait half the ride.
    pizzas[0]->runAction(MoveTo::create(5.0f, designPoint(260, 522)));
    // A wait of 2.5 s and a ride of 2.5 s end at 5.0 s, together with the left-hand pizza of the
    // row.
    pizzas[1]->runAction(
        Sequence::create(DelayTime::create(2.5f), MoveTo::create(2.5f, designPoint(830, 522))));
    pizzas[2]->runAction(MoveTo::create(5.0f, designPoint(260, 188)));
    pizzas[3]->runAction(
        Sequence::create(DelayTime::create(2.5f), MoveTo::create(2.5f, designPoint(830, 188))));

    // The jump's target is the button's own place, so it hops twice on the spot and cannot drift
    // however often it repeats. One round takes 0.3 + 1.0 + 2.3 = 3.6 s.
    home_button->runAction(hearth::RepeatForever::create(Sequence::create(
        DelayTime::create(0.3f), hearth::JumpTo::create(1.0f, designPoint(0, 680), 30, 2),
        DelayTime::create(2.3f))));

    addKeyboardListener();
    squeeze({{bg, 1.2f}});
    adCheck();
    startUpGuard(bg, 5.0f);
    return true;
}

void LevelScreen::touchBegan(Vec2 point) {
    if (isReviewRunning)
        return;

    if (home_button->getBoundingBox().containsPoint(point)) {
        // Touch goes off first, so that no pizza can be chosen while the scene is being left.
        touch_listener->setEnabled(false);
        helper_class::Tap_sound();
        helper_class::Scale_in_out_once(home_button);
        followBack(SceneId::LevelScreen);
        const float s = uniformScale();
        home_button->runAction(
            Sequence::create(hearth::ScaleTo::create(0.2f, static_cast<float>(0.9 * s)),
                             hearth::ScaleTo::create(0.2f, s)));
        return;
    }

    // No early exit: where two boxes overlap, the higher number wins.
    for (int i = 1; i <= 4; ++i) {
        hearth::Sprite* pizza = pizzas[static_cast<std::size_t>(i - 1)];
        if (!pizza->getBoundingBox().containsPoint(point))
            continue;
        // The number is stored at once, not when the timer fires; pizzas[2] gives 3.
        chosen_pizza = i;
        which_pizza = i;
        help_level->parti_main(pizza->getPosition(), 0);
        helper_class::Scale_in_out_once(pizza);
        // Lasts as long as the timer below, so a second tap cannot change the choice during the
        // wait.
        setToucheOff(0.5f);
        scheduleOnce([this](float) { goToLevel(); }, 0.5f, "goToLevel");
    }
}

void LevelScreen::onKeyReleased(hearth::KeyCode key, hearth::Event*) {
    if (key != hearth::KeyCode::Back)
        return;
    if (isReviewRunning) {
        CommanBridge::getInstance()->Remove_ReviewPopUP();
    } else {
        // A pizza chosen less than 0.5 s ago must not take the player on to Phase 1 after all.
        unschedule("goToLevel");
        followBack(SceneId::LevelScreen);
    }
}

// The base call must stay qualified: a plain setToucheOff(t) would call this override again
// without end.
void LevelScreen::setToucheOff(float t) {
    touch_listener->setEnabled(false);
    SceneFrame::setToucheOff(t);
}

void LevelScreen::goToLevel() {
    navigate_main();
}
