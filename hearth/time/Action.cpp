/*
 * Turns frame times into normalised time: ActionInterval::step() adds up dt and hands the elapsed
 * fraction to the virtual update(), where derived actions do their work, while ActionInstant
 * applies update(1) on its first step.
 */
#include "hearth/time/Action.h"

#include "hearth/time/TimeEpsilon.h"

namespace hearth {

bool Action::isDone() const {
    return true;
}

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

bool ActionInterval::initWithDuration(float duration) {
    // Written as a negation because NaN fails the comparison too and is then rejected.
    if (!(duration >= 0.0f)) {
        return false;
    }
    duration_ = duration;
    elapsed_ = 0.0;
    return true;
}

bool ActionInterval::isDone() const {
    return timeReached(elapsed_, duration_);
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    // Tested before the division, so a zero duration goes straight to update(1).
    if (timeReached(elapsed_, duration_)) {
        update(1.0f);
    } else {
        update(static_cast<float>(elapsed_ / duration_));
    }
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1.0f);
}

}  // namespace hearth
