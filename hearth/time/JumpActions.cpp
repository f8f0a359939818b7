/*
 * Adds a parabolic lift in y to a straight move from the position captured at the start. JumpTo
 * reuses this by turning its end point into a delta once the start is known. Each update sets the
 * position outright from start_, so other moves of the node during the jump are overwritten.
 */
#include "hearth/time/JumpActions.h"

#include <cmath>

#include "hearth/base/Assert.h"
#include "hearth/scene/Node.h"

namespace hearth {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return createAction<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
    HEARTH_ASSERT(jumps >= 1, "a jump needs at least one hop");
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

JumpBy* JumpBy::clone() const {
    return create(duration_, delta_, height_, jumps_);
}

JumpBy* JumpBy::reverse() const {
    // Only the way is negated; the hops still rise by the same height.
    return create(duration_, -delta_, height_, jumps_);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpBy::update(float t) {
    // Each hop is a parabola over its share of the time: 0 at both ends, `height` midway.
    const float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // The factor 4 makes the peak equal height_, since hop * (1 - hop) is at most 0.25. With 3
    // jumps, t = 0.5 gives 1.5 hops, so hop is 0.5 and the lift is the full height.
    const float lift = height_ * 4.0f * hop * (1.0f - hop);
    target_->setPosition(start_ + delta_ * t + Vec2(0.0f, lift));
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createAction<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
    end_ = position;
    // The delta is a placeholder until startWithTarget computes the real one.
    return JumpBy::init(duration, Vec2(), height, jumps);
}

JumpTo* JumpTo::clone() const {
    return create(duration_, end_, height_, jumps_);
}

JumpTo* JumpTo::reverse() const {
    HEARTH_ASSERT(false, "JumpTo has no reverse; use JumpBy");
    return nullptr;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Needs start_, which JumpBy::startWithTarget has just set.
    delta_ = end_ - start_;
}

void JumpTo::update(float t) {
    if (t == 1.0f) {
        target_->setPosition(end_);
    } else {
        JumpBy::update(t);
    }
}

}  // namespace hearth
