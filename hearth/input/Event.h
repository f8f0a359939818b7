/// The event handed to listener callbacks alongside the touches or key code: what kind it is,
/// the node whose listener is being called, and a way to stop delivery to the listeners below.
/// Lives on the dispatcher's stack for one delivery; callbacks must not keep it.
#pragma once

namespace hearth {

class Node;

class Event {
public:
    enum class Type { Touch, Keyboard };

    explicit Event(Type type) : type_(type) {}
    Type getType() const { return type_; }
    /// The node the listener being called is attached to.
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* node) { currentTarget_ = node; }
    /// Listeners after the current one (lower in the scene) do not get this event.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    Type type_;
    Node* currentTarget_ = nullptr;
    bool stopped_ = false;
};

}  // namespace hearth
