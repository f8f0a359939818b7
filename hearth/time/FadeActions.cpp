/*
 * Moves a node's opacity linearly from the value it has when the action starts to a fixed end.
 * FadeIn and FadeOut reverse by heading for the opposite extreme, not back to the opacity they
 * began from.
 */
#include "hearth/time/FadeActions.h"

#include <cmath>

#include "hearth/base/Assert.h"
#include "hearth/scene/Node.h"

namespace hearth {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return createAction<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, std::uint8_t opacity) {
    end_ = opacity;
    return initWithDuration(duration);
}

FadeTo* FadeTo::clone() const {
    return create(duration_, end_);
}

FadeTo* FadeTo::reverse() const {
    HEARTH_ASSERT(false, "FadeTo has no reverse");
    return nullptr;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // Floats let the difference go negative: 200 to 50 at t = 0.5 gives 200 - 150 * 0.5 = 125.
    const float value =
        static_cast<float>(start_) + (static_cast<float>(end_) - static_cast<float>(start_)) * t;
    // Easing may overshoot; opacity cannot.
    const float clamped = std::fmin(255.0f, std::fmax(0.0f, std::round(value)));
    // Converting an out-of-range float to uint8_t is undefined, hence the clamp first: 0 to 255 at
    // t = 1.1 rounds to 281 and is held at 255.
    target_->setOpacity(t == 1.0f ? end_ : static_cast<std::uint8_t>(clamped));
}

FadeIn* FadeIn::create(float duration) {
    return createAction<FadeIn>(duration);
}

FadeIn* FadeIn::clone() const {
    return create(duration_);
}

FadeTo* FadeIn::reverse() const {
    return FadeOut::create(duration_);
}

FadeOut* FadeOut::create(float duration) {
    return createAction<FadeOut>(duration);
}

FadeOut* FadeOut::clone() const {
    return create(duration_);
}

FadeTo* FadeOut::reverse() const {
    return FadeIn::create(duration_);
}

}  // namespace hearth
