/*
 * Checks the PNG size reader on its own, then the texture cache that finds images by name through
 * the file search paths. The cache test points FileUtils at the test data before asking for
 * images, and destroys both singletons at the end so that neither paths nor cached textures reach
 * another test.
 */
#include "hearth/render/TextureCache.h"

#include <gtest/gtest.h>

#include <string>

#include "hearth/base/FileUtils.h"
#include "hearth/base/Log.h"

namespace hearth {
namespace {

const std::string kData = HEARTH_TEST_DATA;

TEST(TextureCache, ReadsPngSizeFromTheHeaderOnly) {
    struct Case {
        std::string file;
        bool ok;
        int width, height;
    };
    const Case cases[] = {
        {"image_40x20.png", true, 40, 20},
        {"image_8x8.png", true, 8, 8},
        {"not_an_image.png", false, 0, 0},
        {"no_such_file.png", false, 0, 0},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        EXPECT_EQ(readPngSize(kData + "/" + c.file, w, h), c.ok) << c.file;
        // A failed read must leave 0 x 0, whether the file is missing or just not a PNG.
        EXPECT_EQ(w, c.width) << c.file;
        EXPECT_EQ(h, c.height) << c.file;
    }
}

TEST(TextureCache, CachesFoundImagesAndWarnsOncePerMissingName) {
    FileUtils::getInstance()->setSearchPaths({kData});
    Log::clear();
    TextureCache* cache = TextureCache::getInstance();
    const Texture2D* first = cache->addImage("image_40x20.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->file, "image_40x20.png");
    EXPECT_EQ(first->path, kData + "/image_40x20.png");
    // Compares pointers: a repeated request returns the same texture object.
    EXPECT_EQ(cache->addImage("image_40x20.png"), first);
    EXPECT_EQ(cache->knownPaths(), std::set<std::string>{first->path});

    EXPECT_EQ(cache->addImage("gone.png"), nullptr);
    EXPECT_EQ(cache->addImage("gone.png"), nullptr);
    EXPECT_EQ(cache->addImage("not_an_image.png"), nullptr);
    // Three failed requests but two names, so the second "gone.png" adds nothing.
    EXPECT_EQ(Log::problemCount(), 2);

    TextureCache::destroyInstance();
    FileUtils::destroyInstance();
    Log::clear();
}

}  // namespace
}  // namespace hearth
