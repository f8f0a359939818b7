/*
 * Gives screens a node sized to the director's window, and forwards touch and key events to
 * virtual handlers. The listeners capture the layer and call its handlers virtually, so a subclass
 * gets events by overriding them. Touch listeners are simply added, while the keyboard listener is
 * kept in keyboardListener_ so that it can be replaced or removed.
 */
#include "hearth/scene/Layer.h"

#include "hearth/director/Director.h"
#include "hearth/input/EventDispatcher.h"
#include "hearth/input/EventListener.h"

namespace hearth {

Layer::Layer() = default;
Layer::~Layer() = default;

Layer* Layer::create() {
    auto* l = new Layer();
    if (!l->init()) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool Layer::init() {
    if (!Node::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    // Read once here, so the director's size must be settled before a layer is created.
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::onTouchesBegan(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesMoved(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesEnded(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesCancelled(const std::vector<Touch*>&, Event*) {}
void Layer::onKeyPressed(KeyCode, Event*) {}
void Layer::onKeyReleased(KeyCode, Event*) {}

// Cancelled touches are not bound, so onTouchesCancelled() isn't reached through this listener.
// Each call adds another listener and replaces none.
EventListenerTouchAllAtOnce* Layer::addTouchesListener() {
    auto* listener = EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [this](const auto& touches, Event* event) {
        onTouchesBegan(touches, event);
    };
    listener->onTouchesMoved = [this](const auto& touches, Event* event) {
        onTouchesMoved(touches, event);
    };
    listener->onTouchesEnded = [this](const auto& touches, Event* event) {
        onTouchesEnded(touches, event);
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                          this);
    return listener;
}

void Layer::setKeyboardEnabled(bool enabled) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (keyboardListener_) {
        // Removed from the dispatcher before the reference is dropped, since the pointer is needed
        // for the removal. This runs for both values of enabled, so enabling twice still leaves
        // one listener.
        dispatcher->removeEventListener(keyboardListener_.get());
        keyboardListener_.reset();
    }
    if (!enabled)
        return;
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [this](KeyCode key, Event* event) { onKeyPressed(key, event); };
    listener->onKeyReleased = [this](KeyCode key, Event* event) { onKeyReleased(key, event); };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    keyboardListener_ = listener;
}

bool Layer::isKeyboardEnabled() const {
    // Holding a listener is not enough: it may have been unregistered elsewhere while the
    // reference remains.
    return keyboardListener_ && keyboardListener_->isRegistered();
}

// Only stores the reference; it neither registers the new listener nor removes one recorded
// before.
void Layer::recordKeyboardListener(EventListenerKeyboard* listener) {
    keyboardListener_ = listener;
}

}  // namespace hearth
