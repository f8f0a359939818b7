/*
 * Loads sprites from the test images and checks their size, their recorded image name and the
 * quads they produce. Each test starts with the search path set to the test data and an empty log,
 * so problemCount() covers that test alone. drawn() visits a node once and returns the resulting
 * draw list.
 */
#include "hearth/scene/Sprite.h"

#include <gtest/gtest.h>

#include "hearth/base/FileUtils.h"
#include "hearth/base/Log.h"
#include "hearth/director/EngineReset.h"
#include "hearth/render/DrawList.h"
#include "hearth/render/TextureCache.h"

namespace hearth {
namespace {

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance()->setSearchPaths({HEARTH_TEST_DATA});
        Log::clear();
    }
    void TearDown() override { resetEngineForTests(); }

    static DrawList drawn(Node* node) {
        DrawList list;
        node->visit(list, AffineTransform::identity(), 1.0f);
        return list;
    }
};

TEST_F(SpriteTest, MissingImageGivesAnEmptySpriteAndOneWarning) {
    // The second round asks for the same missing name again; the count of 1 after the loop shows
    // that the warning is not repeated.
    for (int i = 0; i < 2; ++i) {
        Sprite* sprite = Sprite::create("Phase_9_missing.png");
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
        EXPECT_EQ(sprite->getImageFile(), "Phase_9_missing.png");
        EXPECT_TRUE(drawn(sprite).quads.empty());
    }
    EXPECT_EQ(Log::problemCount(), 1);
}

TEST_F(SpriteTest, ContentSizeFollowsTheImage) {
    Sprite* sprite = Sprite::create("image_40x20.png");
    EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    sprite->setTexture("image_8x8.png");
    EXPECT_EQ(sprite->getContentSize(), Size(8, 8));
    EXPECT_EQ(sprite->getImageFile(), "image_8x8.png");
    // A failed change does not keep the old 8 x 8 size: the sprite becomes empty but remains
    // usable.
    sprite->setTexture("not_an_image.png");
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
    EXPECT_EQ(Log::problemCount(), 1);

    Sprite* empty = Sprite::create();
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    EXPECT_EQ(empty->getImageFile(), "");
    EXPECT_TRUE(drawn(empty).quads.empty());
}

TEST_F(SpriteTest, DrawsOneModulatedQuadOverItsContentRect) {
    Sprite* sprite = Sprite::create("image_40x20.png");
    sprite->setPosition(100, 100);
    sprite->setColor({255, 0, 128});
    sprite->setOpacity(128);
    const DrawList list = drawn(sprite);
    ASSERT_EQ(list.quads.size(), 1u);
    const DrawQuad& quad = list.quads[0];
    EXPECT_EQ(*quad.texturePath, TextureCache::getInstance()->addImage("image_40x20.png")->path);
    EXPECT_EQ(quad.blend, BlendMode::Alpha);
    // A 40 x 20 image centred on (100, 100) spans x 80 to 120 and y 90 to 110.
    EXPECT_EQ(quad.corners[0].position, Vec2(80, 90));    // bottom-left
    EXPECT_EQ(quad.corners[2].position, Vec2(120, 110));  // top-right
    EXPECT_EQ(quad.corners[0].v, 1.0f);                   // image bottom
    EXPECT_EQ(quad.corners[2].u, 1.0f);
    EXPECT_EQ(quad.corners[1].r, 255);
    EXPECT_EQ(quad.corners[1].g, 0);
    EXPECT_EQ(quad.corners[1].b, 128);
    EXPECT_EQ(quad.corners[1].a, 128);

    sprite->setFlippedX(true);
    // Flipping swaps the texture coordinates and not the corners, so the left corner now samples
    // the right edge.
    EXPECT_EQ(drawn(sprite).quads[0].corners[0].u, 1.0f);
    // A fully transparent sprite adds no quad at all.
    sprite->setOpacity(0);
    EXPECT_TRUE(drawn(sprite).quads.empty());
}

}  // namespace
}  // namespace hearth
