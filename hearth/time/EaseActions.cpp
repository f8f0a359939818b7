/*
 * Plays a wrapped action along a curve: the wrapper keeps the time, and each update hands the
 * eased value to the inner action, which is started and stopped with it but not stepped.
 */
#include "hearth/time/EaseActions.h"

#include "hearth/base/Assert.h"

namespace hearth {

bool ActionEase::init(ActionInterval* inner) {
    HEARTH_ASSERT(inner != nullptr, "an ease needs an action to ease");
    inner_ = inner;
    return initWithDuration(inner->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    // Tested before the base stop clears target_, so a second stop leaves the inner action alone.
    if (target_ != nullptr) {
        inner_->stop();
    }
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    inner_->update(ease(t));
}

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* inner, float period) {
    return createAction<EaseElasticInOut>(inner, period);
}

bool EaseElasticInOut::init(ActionInterval* inner, float period) {
    HEARTH_ASSERT(period > 0.0f, "an elastic ease needs a positive period");
    period_ = period;
    return ActionEase::init(inner);
}

EaseElasticInOut* EaseElasticInOut::clone() const {
    return create(inner_->clone(), period_);
}

EaseElasticInOut* EaseElasticInOut::reverse() const {
    // The in-out curve mirrors itself, so only the inner action is reversed.
    return create(inner_->reverse(), period_);
}

}  // namespace hearth
