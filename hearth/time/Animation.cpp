/*
 * Builds and copies the frame lists that Animate plays; the objects come back autoreleased, so a
 * caller that keeps one must retain it.
 */
#include "hearth/time/Animation.h"

#include "hearth/base/Assert.h"

namespace hearth {

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::create(const std::vector<std::string>& frameFiles, float delayPerUnit,
                             unsigned loops) {
    Animation* animation = create();
    animation->frames_ = frameFiles;
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

void Animation::setDelayPerUnit(float seconds) {
    HEARTH_ASSERT(seconds >= 0.0f, "negative delay per frame");
    delayPerUnit_ = seconds;
}

void Animation::setLoops(unsigned loops) {
    // Animate::update() clamps to frames x loops - 1, which needs at least one loop to be a valid
    // frame.
    HEARTH_ASSERT(loops >= 1, "an animation plays at least once");
    loops_ = loops;
}

float Animation::getDuration() const {
    // Five frames of 0.2 s give 1 s, whatever the loop count.
    return static_cast<float>(frames_.size()) * delayPerUnit_;
}

Animation* Animation::clone() const {
    Animation* copy = create(frames_, delayPerUnit_, loops_);
    copy->restoreOriginalFrame_ = restoreOriginalFrame_;
    return copy;
}

}  // namespace hearth
