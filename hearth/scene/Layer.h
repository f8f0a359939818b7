/// A full-screen node that game screens derive from: it covers the design area, is placed by
/// its lower-left corner and scales about its centre (so a squeezed layer stays centred), and
/// offers overridable touch and key handlers. Owned by its parent like any node.
#pragma once

#include <vector>

#include "hearth/base/RefPtr.h"
#include "hearth/input/KeyCode.h"
#include "hearth/scene/Node.h"

namespace hearth {

class Event;
class EventListenerKeyboard;
class EventListenerTouchAllAtOnce;
class Touch;

class Layer : public Node {
public:
    static Layer* create();
    /// Out of line (as is the constructor) so that subclasses need not see the keyboard
    /// listener's full type.
    ~Layer() override;
    bool init() override;

    // Handlers a subclass binds its listeners to; they do nothing by default.
    virtual void onTouchesBegan(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesMoved(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesEnded(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches, Event* event);
    virtual void onKeyPressed(KeyCode key, Event* event);
    virtual void onKeyReleased(KeyCode key, Event* event);

    /// Creates an all-at-once touch listener bound to onTouchesBegan/Moved/Ended, registers it
    /// with scene-graph priority for this layer and returns it (owned by the dispatcher).
    EventListenerTouchAllAtOnce* addTouchesListener();

    /// Switching on replaces the recorded keyboard listener with a fresh one bound to
    /// onKeyPressed/onKeyReleased; switching off removes it. Never two at once.
    void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const;
    /// Makes `listener` (already added for this layer) the one setKeyboardEnabled replaces.
    void recordKeyboardListener(EventListenerKeyboard* listener);

protected:
    Layer();
    bool ignoresAnchorForPosition() const override { return true; }

private:
    RefPtr<EventListenerKeyboard> keyboardListener_;
};

}  // namespace hearth
