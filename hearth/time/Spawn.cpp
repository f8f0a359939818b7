/*
 * Gives all children the same start and the same clock: update() turns t into seconds since the
 * start and divides by each child's own length, so short children end early while the longest
 * fills the whole duration. Child::running is set in startWithTarget() and cleared when a child
 * ends or in stop(), which keeps a finished child from being updated or stopped again.
 */
#include "hearth/time/Spawn.h"

#include <algorithm>

#include "hearth/base/Assert.h"
#include "hearth/time/TimeEpsilon.h"

namespace hearth {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAction<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    HEARTH_ASSERT(!actions.empty(), "a spawn needs at least one action");
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        HEARTH_ASSERT(action != nullptr, "null action in a spawn");
        longest = std::max(longest, action->getDuration());
        children_.push_back({action, false});
    }
    return initWithDuration(longest);
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const Child& child : children_) {
        copies.push_back(child.action->clone());
    }
    return create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (const Child& child : children_) {
        reversed.push_back(child.action->reverse());
    }
    return create(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (Child& child : children_) {
        child.action->startWithTarget(target);
        child.running = true;
    }
}

void Spawn::stop() {
    for (Child& child : children_) {
        if (child.running) {
            // Cleared before the call, so a stop() that re-enters through the child skips it.
            child.running = false;
            child.action->stop();
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double time = static_cast<double>(t) * duration_;
    for (Child& child : children_) {
        if (!child.running) {
            continue;
        }
        // With children of 1 s and 2 s, t = 0.75 is 1.5 s: the first has ended and the second gets
        // 1.5 / 2 = 0.75. From t = 0 on, a 0 s child counts as reached, so it never gets to the
        // division.
        const double length = child.action->getDuration();
        if (!timeReached(time, length)) {
            child.action->update(static_cast<float>(std::clamp(time / length, 0.0, 1.0)));
            continue;
        }
        child.action->update(1.0f);
        if (target_ == nullptr) {
            return;  // the child's callback stopped this spawn
        }
        child.running = false;
        child.action->stop();
    }
}

}  // namespace hearth
