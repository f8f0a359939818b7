/*
 * Interpolates in a straight line from the position captured when the action starts. Each update
 * sets the position from start_ rather than adding to the current one, so steps do not accumulate
 * error, and other changes to the position during the move are lost.
 */
#include "hearth/time/MoveActions.h"

#include "hearth/base/Assert.h"
#include "hearth/scene/Node.h"

namespace hearth {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createAction<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

MoveBy* MoveBy::clone() const {
    return create(duration_, delta_);
}

MoveBy* MoveBy::reverse() const {
    return create(duration_, -delta_);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Taken afresh at each start, so a repeated MoveBy carries on from where the last round ended.
    start_ = target->getPosition();
}

void MoveBy::update(float t) {
    // From (10, 0) by (100, 0), t = 0.25 gives (35, 0); an eased t above 1 goes past the end.
    target_->setPosition(start_ + delta_ * t);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAction<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position) {
    end_ = position;
    return initWithDuration(duration);
}

MoveTo* MoveTo::clone() const {
    return create(duration_, end_);
}

MoveTo* MoveTo::reverse() const {
    HEARTH_ASSERT(false, "MoveTo has no reverse; use MoveBy");
    return nullptr;
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    // Exactly on the end point at the end: start + (end - start) need not round back to end.
    target_->setPosition(t == 1.0f ? end_ : start_ + (end_ - start_) * t);
}

}  // namespace hearth
