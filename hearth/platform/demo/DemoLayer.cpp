/*
 * Builds the demo screen and reacts to touches, the button and the back key. init() places the
 * sprites and binds the listeners; after that the touch handlers share dragging_ and grabOffset_,
 * from a press on the blue square to its release. Counters and the blue square's position go to
 * the shared DemoState, which outlives the layer. The burst is found again by its tag, not through
 * a stored pointer.
 */
#include "hearth/platform/demo/DemoLayer.h"

#include "hearth/base/Log.h"
#include "hearth/director/Director.h"
#include "hearth/input/EventDispatcher.h"
#include "hearth/input/EventListener.h"
#include "hearth/input/Touch.h"
#include "hearth/particles/ParticleSystem.h"
#include "hearth/platform/demo/DemoState.h"
#include "hearth/scene/Menu.h"
#include "hearth/scene/MenuItem.h"
#include "hearth/scene/Scene.h"
#include "hearth/scene/Sprite.h"
#include "hearth/services/AudioEngine.h"
#include "hearth/services/UserDefault.h"
#include "hearth/time/MoveActions.h"

namespace hearth::demo {

namespace {
// Shared by burst() and liveParticles(), which must agree on it.
constexpr int kBurstTag = 7;
}

Scene* DemoLayer::createScene() {
    Scene* scene = Scene::create();
    scene->addChild(DemoLayer::create());
    return scene;
}

DemoLayer* DemoLayer::create() {
    auto* layer = new DemoLayer();
    if (!layer->init()) {
        // Not yet autoreleased, so a failed layer is deleted directly.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool DemoLayer::init() {
    if (!Layer::init())
        return false;
    DemoState& s = state();
    s.red = Vec2(300, 450);
    s.blue = Vec2(700, 450);

    red_ = Sprite::create("demo_red.png");
    red_->setPosition(s.red);
    addChild(red_, 1);
    blue_ = Sprite::create("demo_blue.png");
    blue_->setPosition(s.blue);
    addChild(blue_, 2);

    auto* button =
        MenuItemImage::create("demo_button.png", "demo_button.png", [this](Ref*) { burst(); });
    Menu* menu = Menu::create(button);
    menu->setPosition(512, 150);
    addChild(menu, 3);

    auto* touches = EventListenerTouchAllAtOnce::create();
    // The listener calls back into this layer, so it is registered with the layer as its node.
    touches->onTouchesBegan = [this](const auto& t, Event* e) { onTouchesBegan(t, e); };
    touches->onTouchesMoved = [this](const auto& t, Event* e) { onTouchesMoved(t, e); };
    touches->onTouchesEnded = [this](const auto& t, Event* e) { onTouchesEnded(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches,
                                                                                          this);
    setKeyboardEnabled(true);

    schedule([](float) { ++state().ticks; }, 1.0f, "tick");
    AudioEngine::getInstance()->playBackgroundMusic("demo_music.mp3", true);
    return true;
}

void DemoLayer::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
    const Vec2 p = convertToNodeSpace(touches.back()->getLocation());
    // Blue is tested first because it is drawn above red (order 2 against 1), so where they
    // overlap a press takes blue.
    if (blue_->getBoundingBox().containsPoint(p)) {
        dragging_ = true;
        // Keeps the grabbed point under the finger. With blue at (700, 450) and a press at (690,
        // 440) the offset is (10, 10); dragging to (500, 300) then puts blue at (510, 310).
        grabOffset_ = blue_->getPosition() - p;
    } else if (red_->getBoundingBox().containsPoint(p) && red_->getNumberOfRunningActions() == 0) {
        // Reached only when red has no running action, so a tap during the half-second slide is
        // ignored and each counted move shifts red by a full 100 points.
        ++state().moves;
        red_->runAction(MoveBy::create(0.5f, Vec2(100, 0)));
        AudioEngine::getInstance()->playEffect("demo_pop.mp3");
        UserDefault::getInstance()->setIntegerForKey("demo_moves", state().moves);
        UserDefault::getInstance()->flush();
    }
}

void DemoLayer::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
    if (!dragging_)
        return;
    blue_->setPosition(convertToNodeSpace(touches.back()->getLocation()) + grabOffset_);
    state().blue = blue_->getPosition();
}

void DemoLayer::onTouchesEnded(const std::vector<Touch*>& touches, Event* event) {
    if (!dragging_)
        return;
    // Applies the release point as a last move. This must come before dragging_ is cleared, or
    // onTouchesMoved() would return early.
    onTouchesMoved(touches, event);
    dragging_ = false;
    ++state().drags;
}

void DemoLayer::onKeyReleased(KeyCode key, Event*) {
    log("Key with keycode %d released", toInt(key));
    if (key == KeyCode::Back)
        Director::getInstance()->end();
}

void DemoLayer::burst() {
    ++state().bursts;
    // Drops the previous burst, so at most one child carries the tag and repeated presses don't
    // pile up systems.
    removeChildByTag(kBurstTag);
    ParticleSystem* particles = ParticleSystem::createWithFile("demo_burst.plist");
    particles->setPosition(512, 300);
    addChild(particles, 4, kBurstTag);
    AudioEngine::getInstance()->playEffect("demo_pop.mp3");
}

std::size_t DemoLayer::liveParticles() {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty())
        return 0;
    // Relies on the layer being the scene's first child, as createScene() adds it. The cast gives
    // null when there is no burst, which counts as 0.
    auto* particles =
        dynamic_cast<ParticleSystem*>(scene->getChildren().front()->getChildByTag(kBurstTag));
    return particles ? particles->getParticleCount() : 0;
}

}  // namespace hearth::demo
