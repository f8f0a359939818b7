/// A sprite-frame animation: the image files of its frames, shown one after the other for
/// `delayPerUnit` seconds each, `loops` times over. A plain description, shared by the
/// Animate actions that play it (reference counted); Animate.h plays it on a sprite.
#pragma once

#include <string>
#include <vector>

#include "hearth/base/Ref.h"

namespace hearth {

class Animation : public Ref {
public:
    static Animation* create();
    static Animation* create(const std::vector<std::string>& frameFiles, float delayPerUnit,
                             unsigned loops = 1);

    void addSpriteFrameWithFile(const std::string& file) { frames_.push_back(file); }
    const std::vector<std::string>& getFrameFiles() const { return frames_; }

    void setDelayPerUnit(float seconds);
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setLoops(unsigned loops);
    unsigned getLoops() const { return loops_; }
    /// Whether the sprite gets back the image it had before the animation when it ends;
    /// off by default, so the sprite keeps the last frame.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

    /// One loop: frames x delay per unit (an Animate lasts that times the loops).
    float getDuration() const;
    Animation* clone() const;

private:
    Animation() = default;
    std::vector<std::string> frames_;
    float delayPerUnit_ = 0.0f;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace hearth
