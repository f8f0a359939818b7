/*
 * Both classes drive an inner action through whole rounds: update it to 1, stop it, start it
 * again, then pass the rest of the time into the new round. Repeat derives its rounds from its own
 * progress t, while RepeatForever accumulates frame time. A callback in the inner action may stop
 * the outer one, so target_ is checked after each finished round.
 */
#include "hearth/time/Repeat.h"

#include <algorithm>

#include "hearth/base/Assert.h"
#include "hearth/time/TimeEpsilon.h"

namespace hearth {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAction<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    HEARTH_ASSERT(action != nullptr, "Repeat of nothing");
    HEARTH_ASSERT(times >= 1, "Repeat needs at least one round");
    inner_ = action;
    times_ = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat* Repeat::clone() const {
    // The inner action is cloned too, as it holds the state of a running round.
    return create(inner_->clone(), times_);
}

Repeat* Repeat::reverse() const {
    return create(inner_->reverse(), times_);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    inner_->startWithTarget(target);
    innerRunning_ = true;
}

void Repeat::stop() {
    // After the last round the inner action is already stopped, and the flag prevents a second
    // stop.
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const double round = inner_->getDuration();
    const double time = static_cast<double>(t) * duration_;
    // Finish every round the time has passed (all of them for a 0 s action once t is 1).
    while (done_ < times_ &&
           (round > kTimeEpsilon ? timeReached(time, (done_ + 1) * round) : t >= 1.0f)) {
        // With 3 rounds of 0.5 s, t = 0.8 is 1.2 s: two rounds end here and the third then gets
        // (1.2 - 1.0) / 0.5 = 0.4.
        inner_->update(1.0f);
        if (target_ == nullptr) {
            return;  // the action's callback stopped this repeat
        }
        inner_->stop();
        innerRunning_ = false;
        if (++done_ < times_) {
            inner_->startWithTarget(target_);
            innerRunning_ = true;
        }
    }
    if (innerRunning_ && round > kTimeEpsilon) {
        // Clamped because an eased t can drop below 0 or behind a finished round; finished rounds
        // are not undone.
        inner_->update(static_cast<float>(std::clamp((time - done_ * round) / round, 0.0, 1.0)));
    }
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createAction<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    HEARTH_ASSERT(action != nullptr, "RepeatForever of nothing");
    HEARTH_ASSERT(action->getDuration() > kTimeEpsilon,
                  "RepeatForever needs an action that takes time");
    inner_ = action;
    return true;
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

RepeatForever* RepeatForever::reverse() const {
    return create(inner_->reverse());
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0;
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (target_ != nullptr) {
        inner_->stop();
    }
    Action::stop();
}

void RepeatForever::step(float dt) {
    const double round = inner_->getDuration();
    elapsed_ += dt;
    while (timeReached(elapsed_, round)) {
        inner_->update(1.0f);
        if (target_ == nullptr) {
            return;  // the action's callback stopped this one
        }
        inner_->stop();
        // Subtracting keeps the surplus, so rounds do not drift: 0.7 s into a 0.5 s round leaves
        // 0.2 s for the next.
        elapsed_ -= round;
        inner_->startWithTarget(target_);
    }
    inner_->update(static_cast<float>(std::max(0.0, elapsed_) / round));
}

}  // namespace hearth
