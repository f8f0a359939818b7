/*
 * Both actions interpolate from the rotation read at the start. RotateTo folds the difference to
 * at most half a turn, while RotateBy uses its angle as given, so 720 makes two full turns.
 */
#include "hearth/time/RotateActions.h"

#include <cmath>

#include "hearth/base/Assert.h"
#include "hearth/scene/Node.h"

namespace hearth {

RotateTo* RotateTo::create(float duration, float angle) {
    return createAction<RotateTo>(duration, angle);
}

bool RotateTo::init(float duration, float angle) {
    end_ = angle;
    return initWithDuration(duration);
}

RotateTo* RotateTo::clone() const {
    return create(duration_, end_);
}

RotateTo* RotateTo::reverse() const {
    HEARTH_ASSERT(false, "RotateTo has no reverse; use RotateBy");
    return nullptr;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Must be read before turn_ is computed from it. For a half turn the sign follows the
    // difference: 0 to 180 turns +180, and 180 to 0 turns -180.
    start_ = target->getRotation();
    // The difference folded into [-180, 180]: angles are taken modulo 360.
    turn_ = std::remainder(end_ - start_, 360.0f);
}

void RotateTo::update(float t) {
    // The way there may pass 360 (350 -> 370); the end is the angle as given (10), which
    // looks the same.
    target_->setRotation(t == 1.0f ? end_ : start_ + turn_ * t);
}

RotateBy* RotateBy::create(float duration, float angle) {
    return createAction<RotateBy>(duration, angle);
}

bool RotateBy::init(float duration, float angle) {
    angle_ = angle;
    return initWithDuration(duration);
}

RotateBy* RotateBy::clone() const {
    return create(duration_, angle_);
}

RotateBy* RotateBy::reverse() const {
    return create(duration_, -angle_);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    // The sum is not wrapped: 350 turned by 20 ends at 370.
    target_->setRotation(start_ + angle_ * t);
}

}  // namespace hearth
