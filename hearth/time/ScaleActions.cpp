/*
 * Interpolates x and y scales separately from the values read at the start. ScaleBy is a ScaleTo
 * whose end is worked out when it starts, so it inherits update unchanged.
 */
#include "hearth/time/ScaleActions.h"

#include "hearth/base/Assert.h"
#include "hearth/scene/Node.h"

namespace hearth {
namespace {

// Returns the end itself at t = 1, since from + (to - from) may round to a neighbouring value.
// Values of t outside [0, 1] extrapolate.
float lerp(float from, float to, float t) {
    return t == 1.0f ? to : from + (to - from) * t;
}

}  // namespace

ScaleTo* ScaleTo::create(float duration, float scale) {
    return createAction<ScaleTo>(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAction<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const {
    return create(duration_, endX_, endY_);
}

ScaleTo* ScaleTo::reverse() const {
    HEARTH_ASSERT(false, "ScaleTo has no reverse; use ScaleBy");
    return nullptr;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float duration, float factor) {
    return createAction<ScaleBy>(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAction<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY) {
    factorX_ = factorX;
    factorY_ = factorY;
    return initWithDuration(duration);
}

ScaleBy* ScaleBy::clone() const {
    // Copies the factors, not the end scales, which belong to the node this action was started on.
    return create(duration_, factorX_, factorY_);
}

ScaleBy* ScaleBy::reverse() const {
    // The reverse divides by the factors: a factor of 2 takes 1.5 to 3, and 0.5 takes it back.
    HEARTH_ASSERT(factorX_ != 0.0f && factorY_ != 0.0f, "ScaleBy by 0 has no reverse");
    return create(duration_, 1.0f / factorX_, 1.0f / factorY_);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs the start scales just read by ScaleTo. Because this is redone at each start, two
    // rounds of a factor of 2 scale by 4.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

}  // namespace hearth
