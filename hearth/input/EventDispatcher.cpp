/*
 * Turns raw finger and key input into listener callbacks. Each touch entry point first updates the
 * table of live touches, then, if enabled, builds a fresh draw order of the running scene and
 * walks the matching listeners from the topmost node down. One-by-one listeners go first and can
 * take touches out of the batch; all-at-once listeners share what is left. Callbacks may add,
 * remove or disable listeners, so delivery works on a referenced copy and checks each listener
 * again just before calling it.
 */
#include "hearth/input/EventDispatcher.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "hearth/base/Assert.h"
#include "hearth/base/RefPtr.h"
#include "hearth/director/Director.h"
#include "hearth/input/Event.h"
#include "hearth/input/EventListener.h"
#include "hearth/input/Touch.h"
#include "hearth/scene/Node.h"
#include "hearth/scene/Scene.h"

namespace hearth {

namespace {

enum class Phase { Began, Moved, Ended, Cancelled };

// Every node under the root in draw order, hidden ones included (a hidden node's listeners
// still hear events). Mirrors Node::visit: children with negative z, the node, the rest;
// subtrees with a global z wait for the end of the pass and go in ascending global z, the
// negative ones before everything else.
class DrawOrder {
public:
    // A null root leaves the index empty, so no listener is found and the event reaches nobody.
    // Otherwise a larger index means drawn later, hence nearer the top.
    explicit DrawOrder(Node* root) {
        if (!root)
            return;
        std::vector<const Node*> order;
        collect(root, order);
        for (std::size_t i = 0; i < order.size(); ++i)
            index_[order[i]] = static_cast<int>(i);
    }
    /// -1 for nodes outside the tree.
    int indexOf(const Node* node) const {
        auto it = index_.find(node);
        return it == index_.end() ? -1 : it->second;
    }

private:
    void collect(Node* node, std::vector<const Node*>& out) {
        // The root is never deferred, since depth_ is still 0 there. deferredRoot_ marks the node
        // now being replayed; without that test it would be put off again in every round and the
        // loop below would not end.
        if (node->getGlobalZOrder() != 0.0f && depth_ > 0 && deferredRoot_ != node) {
            deferred_.emplace_back(node->getGlobalZOrder(), node);
            return;
        }
        ++depth_;
        const std::vector<Node*> children = node->getSortedChildren();
        std::size_t i = 0;
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
            collect(children[i], out);
        }
        out.push_back(node);
        for (; i < children.size(); ++i)
            collect(children[i], out);
        --depth_;
        // Only the outermost call, for the root, goes on to the deferred subtrees.
        if (depth_ > 0)
            return;
        // Raising the depth again keeps the nested collect() calls from entering this loop
        // themselves, and lets them defer further nodes.
        ++depth_;
        while (!deferred_.empty()) {
            std::vector<std::pair<float, Node*>> round;
            // Swapping empties deferred_ before the round starts, so subtrees with a global z
            // found inside this round's subtrees wait for the next round instead of changing the
            // list being walked.
            round.swap(deferred_);
            std::stable_sort(round.begin(), round.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            // Global z values 2, -1 and 1 sort to -1, 1, 2: the first subtree is gathered here and
            // put in front of everything, the other two are appended in that order. Equal values
            // keep the order in which they were met.
            std::vector<const Node*> below;
            for (const auto& [z, n] : round) {
                deferredRoot_ = n;
                collect(n, z < 0.0f ? below : out);
            }
            out.insert(out.begin(), below.begin(), below.end());
        }
        deferredRoot_ = nullptr;
        --depth_;
    }

    std::unordered_map<const Node*, int> index_;
    std::vector<std::pair<float, Node*>> deferred_;
    const Node* deferredRoot_ = nullptr;
    int depth_ = 0;
};

// Registration must be tested first: removal sets the node to null, and the last test dereferences
// it. Asked right before each delivery, because an earlier callback may have removed or disabled
// the listener or stopped its node.
bool isLive(const EventListener* l) {
    return l->isRegistered() && l->isEnabled() && l->getAssociatedNode()->isRunning();
}

}  // namespace

struct EventDispatcher::Impl {
    // Kept in the order of adding. Priority is worked out per event from the tree, so moving a
    // node needs no update here.
    std::vector<RefPtr<EventListener>> listeners;
    // One Touch per finger, from began to ended or cancelled, whatever is delivered.
    std::map<int, RefPtr<Touch>> touches;

    // Listeners of `type` attached to nodes of the running scene, topmost first. The copy
    // keeps each alive through its callback; ones added meanwhile wait for the next event.
    std::vector<RefPtr<EventListener>> ordered(EventListener::Type type,
                                               const DrawOrder& order) const {
        std::vector<std::pair<int, RefPtr<EventListener>>> found;
        for (const auto& l : listeners) {
            if (l->getType() != type)
                continue;
            const int index = order.indexOf(l->getAssociatedNode());
            // Nodes outside the running scene's tree have index -1 and are left out.
            if (index >= 0)
                found.emplace_back(index, l);
        }
        // Listeners keep the order they were added in; stable sort keeps ties that way.
        std::stable_sort(found.begin(), found.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<RefPtr<EventListener>> result;
        result.reserve(found.size());
        for (auto& f : found)
            result.push_back(std::move(f.second));
        return result;
    }

    void dispatchTouches(Phase phase, const std::vector<Touch*>& batch);
    void dispatchKey(KeyCode key, bool pressed);
};

namespace {

bool hasClaim(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void dropClaim(std::vector<int>& ids, int id) {
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

}  // namespace

// Touches are handled one at a time against the one-by-one listeners, topmost first. Began offers
// the touch to each; later phases go only to listeners holding its id. A touch that gets swallowed
// leaves `remaining`: if 3 of the batch {3, 5} is swallowed, all-at-once listeners see only {5}.
void EventDispatcher::Impl::dispatchTouches(Phase phase, const std::vector<Touch*>& batch) {
    // The order is taken once, before any callback can change the tree.
    const DrawOrder order(Director::getInstance()->getRunningScene());
    const auto oneByOne = ordered(EventListener::Type::TouchOneByOne, order);
    const auto allAtOnce = ordered(EventListener::Type::TouchAllAtOnce, order);
    std::vector<Touch*> remaining = batch;
    for (Touch* touch : batch) {
        const int id = touch->getID();
        if (phase == Phase::Began) {
            // A new finger with a reused id owes nothing to earlier claims.
            for (const auto& l : oneByOne) {
                // A claim can outlive its finger when the listener was disabled or not running as
                // the touch ended, since such listeners are skipped before their claim is dropped.
                dropClaim(static_cast<EventListenerTouchOneByOne*>(l.get())->claimedIds_, id);
            }
        }
        bool swallowed = false;
        for (const auto& base : oneByOne) {
            auto* l = static_cast<EventListenerTouchOneByOne*>(base.get());
            if (!isLive(l))
                continue;
            // Made anew for each listener, so the target and the stop flag never carry over from
            // one to the next.
            Event event(Event::Type::Touch);
            event.setCurrentTarget(l->getAssociatedNode());
            bool delivered = false;
            if (phase == Phase::Began) {
                if (l->onTouchBegan && l->onTouchBegan(touch, &event)) {
                    l->claimedIds_.push_back(id);
                    delivered = true;
                }
            } else if (hasClaim(l->claimedIds_, id)) {
                // A claimed touch counts as delivered even when the callback for this phase is
                // empty, so a swallowing listener still hides its moves and end from the others.
                delivered = true;
                if (phase != Phase::Moved)
                    dropClaim(l->claimedIds_, id);
                // Copied: a callback may replace itself while it runs.
                const auto fn = phase == Phase::Moved   ? l->onTouchMoved
                                : phase == Phase::Ended ? l->onTouchEnded
                                                        : l->onTouchCancelled;
                if (fn)
                    fn(touch, &event);
            }
            if (delivered && l->isSwallowTouches()) {
                swallowed = true;
                break;
            }
            if (event.isStopped())
                break;
        }
        if (swallowed)
            remaining.erase(std::find(remaining.begin(), remaining.end(), touch));
    }
    // With every touch swallowed, all-at-once listeners are not called at all, rather than called
    // with an empty list.
    if (remaining.empty())
        return;

    for (const auto& base : allAtOnce) {
        auto* l = static_cast<EventListenerTouchAllAtOnce*>(base.get());
        if (!isLive(l))
            continue;
        // The callback is copied so that it may replace itself while running. Each listener
        // receives the whole remaining list in a single call.
        const auto fn = phase == Phase::Began   ? l->onTouchesBegan
                        : phase == Phase::Moved ? l->onTouchesMoved
                        : phase == Phase::Ended ? l->onTouchesEnded
                                                : l->onTouchesCancelled;
        if (!fn)
            continue;
        Event event(Event::Type::Touch);
        event.setCurrentTarget(l->getAssociatedNode());
        fn(remaining, &event);
        if (event.isStopped())
            break;
    }
}

// Keys have no claims: a release goes to whichever listeners are live at that moment, whether or
// not they saw the press. The loop's temporary list holds references that keep the listeners alive
// until it ends.
void EventDispatcher::Impl::dispatchKey(KeyCode key, bool pressed) {
    const DrawOrder order(Director::getInstance()->getRunningScene());
    for (const auto& base : ordered(EventListener::Type::Keyboard, order)) {
        auto* l = static_cast<EventListenerKeyboard*>(base.get());
        if (!isLive(l))
            continue;
        const auto fn = pressed ? l->onKeyPressed : l->onKeyReleased;
        if (!fn)
            continue;
        Event event(Event::Type::Keyboard);
        event.setCurrentTarget(l->getAssociatedNode());
        fn(key, &event);
        if (event.isStopped())
            break;
    }
}

EventDispatcher::EventDispatcher() : impl_(std::make_unique<Impl>()) {}

EventDispatcher::~EventDispatcher() {
    // Listeners may be referenced elsewhere and outlive the dispatcher; clearing the node makes
    // them report as unregistered.
    for (auto& l : impl_->listeners)
        l->node_ = nullptr;
}

// The listener must not be registered already. The dispatcher takes a reference to the listener,
// but the listener stores only a plain pointer to the node, so its entries must be removed before
// the node dies.
void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    HEARTH_ASSERT(listener && node, "a listener needs a listener and a node");
    HEARTH_ASSERT(!listener->isRegistered(), "this listener was already added");
    listener->node_ = node;
    impl_->listeners.emplace_back(listener);
}

// Null or unregistered listeners are ignored, so removing twice is harmless.
void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->isRegistered())
        return;
    auto& v = impl_->listeners;
    auto it = std::find(v.begin(), v.end(), listener);
    HEARTH_ASSERT(it != v.end(), "a registered listener belongs to another dispatcher");
    listener->node_ = nullptr;
    if (listener->getType() == EventListener::Type::TouchOneByOne) {
        // Claims are cleared so that a listener added again later does not receive moves of a
        // finger it claimed before. This has to come before the erase, which may drop the last
        // reference to the listener.
        static_cast<EventListenerTouchOneByOne*>(listener)->claimedIds_.clear();
    }
    v.erase(it);  // a delivery in progress still holds its own reference
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    auto& v = impl_->listeners;
    // Collected first because removeEventListener() erases from the same vector, which would
    // invalidate the iteration.
    std::vector<RefPtr<EventListener>> doomed;
    for (const auto& l : v) {
        if (l->getAssociatedNode() == node)
            doomed.push_back(l);
    }
    for (const auto& l : doomed)
        removeEventListener(l.get());
}

std::size_t EventDispatcher::getListenerCount() const {
    return impl_->listeners.size();
}

namespace {

// Maps platform ids to Touch objects and returns plain pointers, valid while the table keeps its
// references. A begin makes a new Touch even for an id still in the table; other phases move the
// existing one. Unknown ids are left out: with only 1 begun, {1, 9} yields just the touch for 1.
std::vector<Touch*> toList(const std::vector<int>& ids, std::map<int, RefPtr<Touch>>& touches,
                           const std::vector<Vec2>& points, bool began) {
    HEARTH_ASSERT(ids.size() == points.size(), "one point per touch id");
    std::vector<Touch*> list;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        RefPtr<Touch>& touch = touches[ids[i]];
        if (began) {
            touch = Touch::create(ids[i], points[i]);
        } else if (!touch) {
            // The lookup above has inserted an empty entry for this id, which must not stay
            // behind.
            touches.erase(ids[i]);  // a finger we never saw begin
            continue;
        } else {
            touch->setViewLocation(points[i]);
        }
        list.push_back(touch.get());
    }
    return list;
}

}  // namespace

void EventDispatcher::touchesBegan(const std::vector<int>& ids,
                                   const std::vector<Vec2>& viewPoints) {
    // The table is updated even while disabled, so a finger that goes down then is still known
    // when delivery resumes.
    const auto list = toList(ids, impl_->touches, viewPoints, true);
    if (enabled_ && !list.empty())
        impl_->dispatchTouches(Phase::Began, list);
}

void EventDispatcher::touchesMoved(const std::vector<int>& ids,
                                   const std::vector<Vec2>& viewPoints) {
    const auto list = toList(ids, impl_->touches, viewPoints, false);
    if (enabled_ && !list.empty())
        impl_->dispatchTouches(Phase::Moved, list);
}

void EventDispatcher::touchesEnded(const std::vector<int>& ids,
                                   const std::vector<Vec2>& viewPoints) {
    const auto list = toList(ids, impl_->touches, viewPoints, false);
    if (enabled_ && !list.empty())
        impl_->dispatchTouches(Phase::Ended, list);
    // Erased only after delivery, because the list points to touches the table owns. It happens
    // while disabled too, so ended fingers do not pile up.
    for (int id : ids)
        impl_->touches.erase(id);
}

void EventDispatcher::touchesCancelled(const std::vector<int>& ids,
                                       const std::vector<Vec2>& viewPoints) {
    const auto list = toList(ids, impl_->touches, viewPoints, false);
    if (enabled_ && !list.empty())
        impl_->dispatchTouches(Phase::Cancelled, list);
    // As for ended touches, the entries must last until the callbacks have returned.
    for (int id : ids)
        impl_->touches.erase(id);
}

void EventDispatcher::keyPressed(KeyCode key) {
    if (enabled_)
        impl_->dispatchKey(key, true);
}

void EventDispatcher::keyReleased(KeyCode key) {
    if (enabled_)
        impl_->dispatchKey(key, false);
}

}  // namespace hearth
