/// Runs the actions of every node, once per frame, in the order they were added per target.
/// Owned by the director; it holds one reference to each running action. Seconds.
///
/// Any call is safe from inside an action's callback during update(): removing actions
/// (the running one, all of the target's) or cleaning up and releasing the target itself.
/// Actions added during update() take their first step on the next frame.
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
    /// Releases the remaining actions without stopping them (their targets may be gone).
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Starts `action` on `target` (the action is retained until it is done or removed).
    /// `paused` pauses the target (as pauseTarget); false leaves its state alone.
    void addAction(Action* action, Node* target, bool paused);
    /// Stops and releases every action of the target and forgets its paused state.
    void removeAllActionsFromTarget(Node* target);
    /// Stops and releases the action (nothing if it is not running).
    void removeAction(Action* action);
    /// Removes the target's first action with this tag.
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    /// Actions of the target that have not finished: one that finished during this frame's
    /// update is already gone.
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    /// A paused target's actions do not advance.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    /// Steps every action of unpaused targets; finished actions are stopped and removed
    /// within this call.
    void update(float dt);

private:
    struct Element;
    Element* find(const Node* target) const;
    Element* findOrAdd(Node* target);
    void sweep();

    std::vector<std::unique_ptr<Element>> elements_;
    bool updating_ = false;
};

}  // namespace hearth
