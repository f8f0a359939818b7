#include "game/scenes/front/LevelScreen.h"

#include <string>

#include "game/app/DesignCoordinates.h"
#include "game/app/Globals.h"
#include "game/app/Transitions.h"
#include "game/bridge/CommanBridge.h"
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

namespace {

/// A belt strip, anchored at its left edge so that it can reach past the screen's left side.
hearth::Sprite* beltSprite(const char* file, float x, float y) {
    auto* sprite = hearth::Sprite::create(file);
    sprite->setAnchorPoint(hearth::Vec2(0, 0.5f));
    sprite->setPosition(designPoint(x, y));
    return sprite;
}

}  // namespace

hearth::Scene* LevelScreen::createScene() {
    return SceneFrame::createScene<LevelScreen>();
}

LevelScreen::~LevelScreen() = default;

bool LevelScreen::init() {
    Opening opening;
    opening.scene = SceneId::LevelScreen;
    opening.helper = &help_level;
    opening.hasOverlay = false;
    if (!openScene(opening))
        return false;

    const float s = uniformScale();

    bg = hearth::Sprite::create("Level_bg.png");
    bg->setPosition(designPoint(512, 384));
    bg->setScale(s);
    addChild(bg, 0);

    belt_back_upper = beltSprite("Level_belt_back.png", -88, 414);
    belt_back_upper->setScale(1.3f, 1.0f);
    addChild(belt_back_upper, 0);

    belt_back_lower = beltSprite("Level_belt_back.png", -88, 76);
    belt_back_lower->setScale(1.3f, 1.0f);
    addChild(belt_back_lower, 0);

    chain_upper = beltSprite("Level_belt_chain.png", -88, 414);
    chain_upper->setScale(1.3f, 1.0f);
    addChild(chain_upper, 0);

    chain_lower = beltSprite("Level_belt_chain.png", -88, 76);
    chain_lower->setScale(1.3f, 1.0f);
    addChild(chain_lower, 0);

    belt_upper = beltSprite("Level_belt_main.png", -88, 499);
    addChild(belt_upper, 0);
    belt_upper->runAction(MoveTo::create(5.0f, designPoint(-800, 499)));

    belt_lower = beltSprite("Level_belt_main.png", -88, 164);
    addChild(belt_lower, 0);
    belt_lower->runAction(MoveTo::create(5.0f, designPoint(-800, 164)));

    for (int i = 1; i <= 4; ++i) {
        auto* pizza = hearth::Sprite::create("Level_main_pizza_" + std::to_string(i) + ".png");
        pizza->setPosition(designPoint(529, 420));
        pizza->setScale(1.0f);
        addChild(pizza, 0);
        pizzas[i - 1] = pizza;
    }
    // Both rows roll in from the right; the right-hand pizzas wait half the ride.
    pizzas[0]->setPosition(designPoint(1300, 522));
    pizzas[0]->runAction(MoveTo::create(5.0f, designPoint(260, 522)));
    pizzas[1]->setPosition(designPoint(1300, 523));
    pizzas[1]->runAction(
        Sequence::create(DelayTime::create(2.5f), MoveTo::create(2.5f, designPoint(830, 522))));
    pizzas[2]->setPosition(designPoint(1300, 188));
    pizzas[2]->runAction(MoveTo::create(5.0f, designPoint(260, 188)));
    pizzas[3]->setPosition(designPoint(1300, 188));
    pizzas[3]->runAction(
        Sequence::create(DelayTime::create(2.5f), MoveTo::create(2.5f, designPoint(830, 188))));

    home_button = hearth::Sprite::create("Setting_home.png");
    home_button->setPosition(designPoint(0, 680));
    home_button->setScale(s);
    addChild(home_button, 0);
    home_button->runAction(hearth::RepeatForever::create(Sequence::create(
        DelayTime::create(0.3f), hearth::JumpTo::create(1.0f, designPoint(0, 680), 30, 2),
        DelayTime::create(2.3f))));

    addKeyboardListener();
    squeeze({{bg, 1.2f}});
    adCheck();
    startUpGuard(bg, 5.0f);
    return true;
}

void LevelScreen::onTouchesBegan(const std::vector<hearth::Touch*>& touches, hearth::Event*) {
    const std::optional<hearth::Vec2> point = lastTouchInLayer(touches);
    if (!point || isReviewRunning || guardRunning())
        return;

    if (home_button->getBoundingBox().containsPoint(*point)) {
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
        hearth::Sprite* pizza = pizzas[i - 1];
        if (!pizza->getBoundingBox().containsPoint(*point))
            continue;
        chosen_pizza = i;
        which_pizza = i;
        help_level->parti_main(pizza->getPosition(), 0);
        helper_class::Scale_in_out_once(pizza);
        setToucheOff(0.5f);
        scheduleOnce([this](float) { goToLevel(); }, 0.5f, "goToLevel");
    }
}

void LevelScreen::onTouchesMoved(const std::vector<hearth::Touch*>&, hearth::Event*) {}

void LevelScreen::onTouchesEnded(const std::vector<hearth::Touch*>&, hearth::Event*) {}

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

void LevelScreen::setToucheOff(float t) {
    touch_listener->setEnabled(false);
    SceneFrame::setToucheOff(t);
}

void LevelScreen::goToLevel() {
    navigate_main();
}
