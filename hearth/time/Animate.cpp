/*
 * Shows an Animation on a sprite by working out a frame number from the elapsed time and setting
 * the sprite's image when that number changes. Starting saves the current image, which stopping
 * puts back if the animation asks for it.
 */
#include "hearth/time/Animate.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "hearth/base/Assert.h"
#include "hearth/scene/Sprite.h"
#include "hearth/time/TimeEpsilon.h"

namespace hearth {

Animate* Animate::create(Animation* animation) {
    return createAction<Animate>(animation);
}

bool Animate::init(Animation* animation) {
    HEARTH_ASSERT(animation != nullptr, "Animate without an animation");
    animation_ = animation;
    // Four frames of 0.1 s played twice last 0.8 s. The length is fixed here, while update() reads
    // the frames, delay and loops afresh.
    return initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
}

Animate* Animate::clone() const {
    return create(animation_->clone());
}

Animate* Animate::reverse() const {
    const auto& frames = animation_->getFrameFiles();
    Animation* backwards =
        Animation::create(std::vector<std::string>(frames.rbegin(), frames.rend()),
                          animation_->getDelayPerUnit(), animation_->getLoops());
    // Set separately because create() has no parameter for it.
    backwards->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(backwards);
}

void Animate::startWithTarget(Node* target) {
    HEARTH_ASSERT(dynamic_cast<Sprite*>(target) != nullptr, "Animate runs on sprites only");
    ActionInterval::startWithTarget(target);
    originalFrame_ = target->getImageFile();
    // Matches no frame number, so the first update sets an image even for frame 0.
    shown_ = -1;
}

void Animate::stop() {
    // Must come before the base stop(), which clears the target.
    if (target_ != nullptr && animation_->getRestoreOriginalFrame()) {
        static_cast<Sprite*>(target_)->setTexture(originalFrame_);
    }
    ActionInterval::stop();
}

void Animate::update(float t) {
    const auto& frames = animation_->getFrameFiles();
    const double delay = animation_->getDelayPerUnit();
    if (frames.empty()) {
        return;
    }
    const long count = static_cast<long>(frames.size() * animation_->getLoops());
    // Frame i is shown from i x delay on; the last one stays at the end.
    const double time = static_cast<double>(t) * duration_;
    // With the 0.8 s example, 0.55 s gives frame 5, and the end gives 8, clamped to 7. The epsilon
    // keeps a time rounded just below a boundary from showing the previous frame. A zero delay
    // goes straight to the last frame.
    const long frame =
        delay > 0.0 ? std::clamp(static_cast<long>(std::floor((time + kTimeEpsilon) / delay)), 0L,
                                 count - 1)
                    : count - 1;
    if (frame != shown_) {
        shown_ = frame;
        static_cast<Sprite*>(target_)->setTexture(
            frames[static_cast<std::size_t>(frame) % frames.size()]);
    }
}

}  // namespace hearth
