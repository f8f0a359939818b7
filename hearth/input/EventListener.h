/// Listeners: callbacks attached to a node through the EventDispatcher, which owns them once
/// added. All-at-once touch listeners get lists of touches; one-by-one listeners claim single
/// touches (and may swallow them); keyboard listeners get key codes.
#pragma once

#include <functional>
#include <vector>

#include "hearth/base/Ref.h"
#include "hearth/input/Event.h"
#include "hearth/input/KeyCode.h"

namespace hearth {

class Node;
class Touch;

class EventListener : public Ref {
public:
    enum class Type { TouchAllAtOnce, TouchOneByOne, Keyboard };

    Type getType() const { return type_; }
    /// A disabled listener gets nothing; what happens meanwhile is lost, not queued.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// True between adding it to the dispatcher and its removal.
    bool isRegistered() const { return node_ != nullptr; }
    Node* getAssociatedNode() const { return node_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    Node* node_ = nullptr;
};

using TouchesCallback = std::function<void(const std::vector<Touch*>&, Event*)>;

class EventListenerTouchAllAtOnce : public EventListener {
public:
    static EventListenerTouchAllAtOnce* create();

    TouchesCallback onTouchesBegan;
    TouchesCallback onTouchesMoved;
    TouchesCallback onTouchesEnded;
    TouchesCallback onTouchesCancelled;

private:
    EventListenerTouchAllAtOnce() : EventListener(Type::TouchAllAtOnce) {}
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    /// Returning true claims the touch: only claiming listeners see its moves and end.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    /// A swallowed touch reaches no listener below this one, all-at-once ones included.
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
    bool swallow_ = false;
    std::vector<int> claimedIds_;
};

using KeyCallback = std::function<void(KeyCode, Event*)>;

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    KeyCallback onKeyPressed;
    KeyCallback onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

}  // namespace hearth
