/*
 * Plays its children on one timeline: init() stores each child beside the running sum of durations
 * in ends_, and update() turns the normalised t into seconds and walks current_ forward through
 * those ends. current_ and currentStarted_ carry the position from frame to frame, so
 * startWithTarget() must reset them before the first update(), and stop() reads them to find the
 * one child that is running. The walk only goes forward: an earlier t does not bring back a
 * finished child.
 */
#include "hearth/time/Sequence.h"

#include <algorithm>

#include "hearth/base/Assert.h"
#include "hearth/time/TimeEpsilon.h"

namespace hearth {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAction<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    HEARTH_ASSERT(!actions.empty(), "a sequence needs at least one action");
    // Summed in double to keep rounding small over a long list. Children of 0.5, 0 and 1 s give
    // the ends 0.5, 0.5 and 1.5.
    double end = 0.0;
    for (FiniteTimeAction* action : actions) {
        HEARTH_ASSERT(action != nullptr, "null action in a sequence");
        end += action->getDuration();
        actions_.emplace_back(action);
        ends_.push_back(end);
    }
    return initWithDuration(static_cast<float>(end));
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : actions_) {
        copies.push_back(action->clone());
    }
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        reversed.push_back((*it)->reverse());
    }
    return create(reversed);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The first child starts on the first update, like every later one when it is reached.
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Only the running child is stopped: those not reached yet never started.
    if (currentStarted_ && current_ < actions_.size()) {
        actions_[current_]->stop();
    }
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const double time = static_cast<double>(t) * duration_;
    // One call may pass several children. With 0.5, 0 and 1 s, t = 0.5 is 0.75 s: the first two
    // finish and the third gets (0.75 - 0.5) / 1 = 0.25.
    while (current_ < actions_.size()) {
        FiniteTimeAction* child = actions_[current_].get();
        if (!currentStarted_) {
            child->startWithTarget(target_);
            currentStarted_ = true;
        }
        const double start = current_ == 0 ? 0.0 : ends_[current_ - 1];
        const double end = ends_[current_];
        if (!timeReached(time, end)) {
            // Not reached means end - start > epsilon here: the division is safe.
            child->update(static_cast<float>(std::clamp((time - start) / (end - start), 0.0, 1.0)));
            return;
        }
        child->update(1.0f);
        if (target_ == nullptr) {
            return;  // the child's callback stopped this sequence
        }
        child->stop();
        currentStarted_ = false;
        ++current_;
    }
}

}  // namespace hearth
