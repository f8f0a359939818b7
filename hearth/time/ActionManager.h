/// Runs the actions of every node, once per frame, in the order they were added per target.
/// Owned by the director; it holds one reference to each running action. Seconds.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace hearth {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Starts `action` on `target` (the action is retained until it is done or removed).
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    /// Actions of the target that have not finished.
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    /// Steps every action of unpaused targets; finished actions are stopped and removed
    /// within this call.
    void update(float dt);

private:
    struct Element;
    Element* find(const Node* target) const;
    std::vector<std::unique_ptr<Element>> elements_;
    Element* current_ = nullptr;
};

}  // namespace hearth
