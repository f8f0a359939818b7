/*
 * Wraps an interval action so that it runs along a curve. The wrapper keeps the time: its
 * inherited step() calls update(), which bends the fraction with ease() and passes it to the inner
 * action's update(). The inner action is started and stopped along with the wrapper but never
 * stepped by it.
 */
#include "hearth/time/EaseActions.h"

#include "hearth/base/Assert.h"

namespace hearth {

bool ActionEase::init(ActionInterval* inner) {
    HEARTH_ASSERT(inner != nullptr, "an ease needs an action to ease");
    inner_ = inner;
    // The length is read once, so changing the inner action's duration later does not change the
    // wrapper's.
    return initWithDuration(inner->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    // Checked before the base stop() clears the target, so the inner action is stopped once per
    // start and not at all if the ease never started.
    if (target_ != nullptr) {
        inner_->stop();
    }
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // Elastic and back curves can leave the range 0 to 1, so the inner action must cope with such
    // values.
    inner_->update(ease(t));
}

EaseIn* EaseIn::create(ActionInterval* inner, float rate) {
    return createAction<EaseIn>(inner, rate);
}

bool EaseIn::init(ActionInterval* inner, float rate) {
    rate_ = rate;
    return ActionEase::init(inner);
}

EaseIn* EaseIn::clone() const {
    // The inner action is cloned too: it holds its own target and running state, which two
    // wrappers cannot share.
    return create(inner_->clone(), rate_);
}

EaseIn* EaseIn::reverse() const {
    // Rate 2 becomes 0.5: the reversed motion starts fast, where the original ended fast. An inner
    // action that has no reverse, such as an absolute move, asserts here.
    return create(inner_->reverse(), 1.0f / rate_);
}

EaseOut* EaseOut::create(ActionInterval* inner, float rate) {
    return createAction<EaseOut>(inner, rate);
}

bool EaseOut::init(ActionInterval* inner, float rate) {
    rate_ = rate;
    return ActionEase::init(inner);
}

EaseOut* EaseOut::clone() const {
    return create(inner_->clone(), rate_);
}

EaseOut* EaseOut::reverse() const {
    return create(inner_->reverse(), 1.0f / rate_);
}

EaseInOut* EaseInOut::create(ActionInterval* inner, float rate) {
    return createAction<EaseInOut>(inner, rate);
}

bool EaseInOut::init(ActionInterval* inner, float rate) {
    rate_ = rate;
    return ActionEase::init(inner);
}

EaseInOut* EaseInOut::clone() const {
    return create(inner_->clone(), rate_);
}

EaseInOut* EaseInOut::reverse() const {
    // The rate stays as it is, because both halves of the curve mirror each other.
    return create(inner_->reverse(), rate_);
}

EaseElasticIn* EaseElasticIn::create(ActionInterval* inner, float period) {
    return createAction<EaseElasticIn>(inner, period);
}

bool EaseElasticIn::init(ActionInterval* inner, float period) {
    HEARTH_ASSERT(period > 0.0f, "an elastic ease needs a positive period");
    period_ = period;
    return ActionEase::init(inner);
}

EaseElasticIn* EaseElasticIn::clone() const {
    return create(inner_->clone(), period_);
}

ActionEase* EaseElasticIn::reverse() const {
    // The curve changes sides while the period stays, so the result is another class and the
    // return type is the common base.
    return EaseElasticOut::create(inner_->reverse(), period_);
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* inner, float period) {
    return createAction<EaseElasticOut>(inner, period);
}

bool EaseElasticOut::init(ActionInterval* inner, float period) {
    HEARTH_ASSERT(period > 0.0f, "an elastic ease needs a positive period");
    period_ = period;
    return ActionEase::init(inner);
}

EaseElasticOut* EaseElasticOut::clone() const {
    return create(inner_->clone(), period_);
}

ActionEase* EaseElasticOut::reverse() const {
    return EaseElasticIn::create(inner_->reverse(), period_);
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
    // In-out is its own mirror, so just the inner action is reversed.
    return create(inner_->reverse(), period_);
}

}  // namespace hearth
