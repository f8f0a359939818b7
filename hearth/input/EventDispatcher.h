/// Delivers touch and key events to listeners attached to nodes, topmost node first (the
/// reverse of draw order). Owns the listeners (one reference each). Listeners of nodes that
/// are not running, disabled listeners, and everything during a transition get nothing.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "hearth/input/KeyCode.h"
#include "hearth/math/Vec2.h"

namespace hearth {

class EventListener;
class Node;
class Touch;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// Attaches `listener` to `node`; its priority follows the node's place in the scene graph.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    /// Called when a node dies, so no listener outlives its node.
    void removeEventListenersForTarget(Node* node);
    /// Listeners currently added (for tests and leak checks).
    std::size_t getListenerCount() const;

    /// Platform entry points. Points are in view coordinates (design units, y down).
    void touchesBegan(const std::vector<int>& ids, const std::vector<Vec2>& viewPoints);
    void touchesMoved(const std::vector<int>& ids, const std::vector<Vec2>& viewPoints);
    void touchesEnded(const std::vector<int>& ids, const std::vector<Vec2>& viewPoints);
    void touchesCancelled(const std::vector<int>& ids, const std::vector<Vec2>& viewPoints);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

    /// Everything is dropped while disabled (the director disables it during transitions).
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool enabled_ = true;
};

}  // namespace hearth
