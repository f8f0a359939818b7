/*
 * Keeps a list of running actions per target node and steps them once per frame, holding one
 * reference per listed action. Callbacks may re-enter the manager while update() is looping, so
 * during the loop removals only null their entries, additions are appended as fresh, and nothing
 * is erased from the lists in place. sweep() then drops the nulled entries, clears the fresh marks
 * and forgets targets with nothing left to remember. Outside update() the removing calls sweep at
 * once.
 */
#include "hearth/time/ActionManager.h"

#include <algorithm>

#include "hearth/base/Assert.h"
#include "hearth/base/RefPtr.h"
#include "hearth/scene/Node.h"
#include "hearth/time/Action.h"

namespace hearth {

struct ActionManager::Element {
    struct Entry {
        // Null once removed; removed entries are dropped at the end of update() so that the
        // indices of the loop stay valid while callbacks remove actions.
        Action* action;
        // Added during update(): first step on the next frame.
        bool fresh;
    };
    Node* target;
    std::vector<Entry> entries;
    bool paused = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    for (auto& element : elements_) {
        for (auto& entry : element->entries) {
            if (entry.action != nullptr) {
                entry.action->release();
            }
        }
    }
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    HEARTH_ASSERT(action != nullptr, "addAction(nullptr)");
    HEARTH_ASSERT(target != nullptr, "addAction without a target");
    // An action carries its own target and elapsed time, so one object cannot run twice at once;
    // run a clone() instead.
    HEARTH_ASSERT(action->getTarget() == nullptr, "the action is already running");
    Element* element = findOrAdd(target);
    if (paused) {
        element->paused = true;
    }
    action->retain();
    // Listed and retained before it starts, so a startWithTarget() that calls back into the
    // manager already finds it here.
    element->entries.push_back({action, updating_});
    action->startWithTarget(target);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (element == nullptr) {
        return;
    }
    // Take the list first: stop() may call back into the manager.
    std::vector<Element::Entry> entries;
    entries.swap(element->entries);
    element->paused = false;
    for (auto& entry : entries) {
        if (entry.action != nullptr) {
            // A null target means the action has been stopped already, for instance when its own
            // stop() led here; it still has a reference to give back.
            if (entry.action->getTarget() != nullptr) {
                entry.action->stop();
            }
            entry.action->release();
        }
    }
    // The element must not be used after the loop: outside update(), a nested call from stop() can
    // sweep it away. During update() the sweep waits, since erasing would shift the loop's
    // indices.
    if (!updating_) {
        sweep();
    }
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr) {
        return;
    }
    // Looked up by the original target, because getTarget() is null once the action has stopped.
    // An action that was never started has neither and is not found.
    Element* element = find(action->getOriginalTarget());
    if (element == nullptr) {
        return;
    }
    for (auto& entry : element->entries) {
        if (entry.action == action) {
            // Cleared before stop(), so that a nested removal does not find the action again and
            // release it twice. The reference held here keeps it alive until the release below.
            entry.action = nullptr;
            if (action->getTarget() != nullptr) {
                action->stop();
            }
            action->release();
            // Leaving the loop is required: stop() may have changed the list being walked.
            break;
        }
    }
    if (!updating_) {
        sweep();
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    // Without a match this passes null, which removeAction() ignores.
    removeAction(getActionByTag(tag, target));
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Element* element = find(target)) {
        for (const auto& entry : element->entries) {
            if (entry.action != nullptr && entry.action->getTag() == tag) {
                return entry.action;
            }
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = find(target);
    if (element == nullptr) {
        return 0;
    }
    return static_cast<std::size_t>(
        std::count_if(element->entries.begin(), element->entries.end(),
                      [](const Element::Entry& entry) { return entry.action != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    // Adds an element even for a target without actions, so that the pause also holds for actions
    // added later.
    findOrAdd(target)->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) {
        element->paused = false;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Element* element = find(target);
    return element != nullptr && element->paused;
}

void ActionManager::update(float dt) {
    HEARTH_ASSERT(!updating_, "ActionManager::update called from inside an action");
    updating_ = true;
    // By index throughout: callbacks may add targets and actions (appended, marked fresh)
    // or remove them (entries nulled).
    for (std::size_t e = 0; e < elements_.size(); ++e) {
        // Elements are allocated separately, so this pointer stays valid when a callback adds a
        // target and elements_ grows.
        Element* element = elements_[e].get();
        if (element->paused || element->entries.empty()) {
            continue;
        }
        // A callback may remove the target from its parent; it must outlive its actions' step.
        RefPtr<Node> keepTarget(element->target);
        // The pause is tested again before each action: a callback that pauses its own target
        // holds back the rest of the list in this same frame.
        for (std::size_t i = 0; i < element->entries.size() && !element->paused; ++i) {
            // A copy, since a callback that adds an action can reallocate the list.
            const Element::Entry entry = element->entries[i];
            if (entry.action == nullptr || entry.fresh) {
                continue;
            }
            // Keeps the action alive for isDone() and stop() even if its own step removed it.
            RefPtr<Action> keepAction(entry.action);
            entry.action->step(dt);
            // The list may now be shorter, or empty after removeAllActionsFromTarget(), so the
            // index is checked before the slot is compared.
            const auto stillHere = [&] {
                return i < element->entries.size() && element->entries[i].action == entry.action;
            };
            if (stillHere() && entry.action->isDone()) {
                entry.action->stop();
                // Checked again because stop() can remove the action itself; its reference is then
                // already released.
                if (stillHere()) {
                    element->entries[i].action = nullptr;
                    entry.action->release();
                }
            }
        }
    }
    updating_ = false;
    sweep();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    for (const auto& element : elements_) {
        if (element->target == target) {
            return element.get();
        }
    }
    return nullptr;
}

ActionManager::Element* ActionManager::findOrAdd(Node* target) {
    if (Element* element = find(target)) {
        return element;
    }
    auto element = std::make_unique<Element>();
    element->target = target;
    elements_.push_back(std::move(element));
    return elements_.back().get();
}

void ActionManager::sweep() {
    for (auto& element : elements_) {
        std::erase_if(element->entries,
                      [](const Element::Entry& e) { return e.action == nullptr; });
        for (auto& entry : element->entries) {
            // An action added during frame N is skipped in that update, unmarked here, and first
            // stepped in frame N + 1.
            entry.fresh = false;
        }
    }
    // An empty but paused element stays, or the pause would be lost before the target's next
    // action is added.
    std::erase_if(elements_,
                  [](const auto& element) { return element->entries.empty() && !element->paused; });
}

}  // namespace hearth
