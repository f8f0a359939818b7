/*
 * Checks which image a sprite shows while an animation plays, frame by frame, and what stays
 * visible once it ends. The cases cover looping, restoring the first image, endless repetition and
 * playing in reverse. Image changes are read back through the sprite's file name, and a delay of
 * 0.2 s is 12 frames.
 */
#include "hearth/time/Animate.h"

#include <gtest/gtest.h>

#include "hearth/scene/Sprite.h"
#include "hearth/time/Repeat.h"
#include "tests/hearth/time/ActionTestSupport.h"

namespace hearth::time_test {
namespace {

using AnimateTest = ActionTest;

// Frame images need not exist: the sprite keeps the name it was given.
Animation* twoFrames(float delay, unsigned loops) {
    return Animation::create({"belt_1.png", "belt_2.png"}, delay, loops);
}

TEST_F(AnimateTest, ShowsEachFrameForItsDelayAndKeepsTheLastOne) {
    Sprite* sprite = Sprite::create("belt_0.png");
    scene->addChild(sprite);
    Animation* animation = twoFrames(0.2f, 2);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.4f);  // one loop
    Animate* animate = Animate::create(animation);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.8f);
    sprite->runAction(animate);

    struct Expect {
        int frame;
        const char* image;
    };
    // Changes fall on multiples of 12: the second image in frame 12, the second loop in frame 24,
    // its second image in frame 36. The end in frame 48 must not flip back to the first image.
    for (const Expect e :
         {Expect{1, "belt_1.png"}, Expect{11, "belt_1.png"}, Expect{12, "belt_2.png"},
          Expect{24, "belt_1.png"}, Expect{36, "belt_2.png"}, Expect{48, "belt_2.png"},
          Expect{120, "belt_2.png"}}) {
        runTo(e.frame);
        EXPECT_EQ(sprite->getImageFile(), e.image) << "frame " << e.frame;
    }
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, RestoresTheOriginalImageWhenAskedTo) {
    Sprite* sprite = Sprite::create("puff.png");
    scene->addChild(sprite);
    Animation* animation = twoFrames(0.2f, 1);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation));
    runTo(13);
    EXPECT_EQ(sprite->getImageFile(), "belt_2.png");
    // Two images of 12 frames each end here, and the original returns in that same frame.
    runTo(24);
    EXPECT_EQ(sprite->getImageFile(), "puff.png");
}

TEST_F(AnimateTest, RepeatedForeverStartsOverWithTheFirstFrame) {
    Sprite* sprite = Sprite::create();
    scene->addChild(sprite);
    sprite->runAction(RepeatForever::create(
        Animate::create(Animation::create({"smoke_1.png", "smoke_2.png", "smoke_3.png"}, 0.2f))));
    runTo(35);
    EXPECT_EQ(sprite->getImageFile(), "smoke_3.png");
    // Three images take 36 frames, and the next round shows its first image in the frame where the
    // last one ended, with no gap.
    runTo(36);
    EXPECT_EQ(sprite->getImageFile(), "smoke_1.png");
}

TEST_F(AnimateTest, ReversePlaysTheFramesBackwards) {
    Sprite* sprite = Sprite::create();
    scene->addChild(sprite);
    sprite->runAction(Animate::create(twoFrames(0.1f, 1))->reverse());
    runTo(1);
    EXPECT_EQ(sprite->getImageFile(), "belt_2.png");
    // The last frame of the run (2 x 6 frames), where the image that is first in forward order
    // stays.
    runTo(12);
    EXPECT_EQ(sprite->getImageFile(), "belt_1.png");
}

}  // namespace
}  // namespace hearth::time_test
