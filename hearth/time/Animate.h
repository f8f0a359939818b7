/// Plays an Animation on a Sprite by setting the sprite's image to each frame in turn
/// (Sprite::setTexture). Lasts the animation's duration times its loops; afterwards the
/// sprite keeps the last frame unless the animation restores the original one. Retains
/// the animation. The reverse plays the frames backwards.
#pragma once

#include <string>

#include "hearth/base/RefPtr.h"
#include "hearth/time/Action.h"
#include "hearth/time/Animation.h"

namespace hearth {

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    Animation* getAnimation() const { return animation_.get(); }

    Animate* clone() const override;
    Animate* reverse() const override;
    /// The target must be a Sprite.
    void startWithTarget(Node* target) override;
    /// Restoring the original frame touches the sprite: a sprite with such an animation
    /// running must be cleaned up (removeFromParent does it), not just destroyed.
    void stop() override;
    void update(float t) override;

private:
    RefPtr<Animation> animation_;
    std::string originalFrame_;
    long shown_ = -1;  // frame number (over all loops) now on the sprite
};

}  // namespace hearth
