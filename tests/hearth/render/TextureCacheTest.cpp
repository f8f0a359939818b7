/*
 * Tests how textures are found, measured and remembered. Sizes come from the PNG header, found
 * images are handed out again as the same object, and missing, unreadable or oversized ones give
 * null with a single warning per name. The cache, the file lookup and the log are shared by the
 * whole process, so each test that uses them sets the search path first and resets all three at
 * the end.
 */
#include "hearth/render/TextureCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "hearth/base/FileUtils.h"
#include "hearth/base/Log.h"
#include "tests/hearth/base/FileTestSupport.h"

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
        // Both start at zero and a failed read is expected to leave zero, so a half-read size
        // would show up.
        int w = 0, h = 0;
        EXPECT_EQ(readPngSize(kData + "/" + c.file, w, h), c.ok) << c.file;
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
    // Compares pointers: the second call has to return the cached object, not an equal copy.
    EXPECT_EQ(cache->addImage("image_40x20.png"), first);
    EXPECT_EQ(cache->knownPaths(), std::set<std::string>{first->path});

    EXPECT_EQ(cache->addImage("gone.png"), nullptr);
    EXPECT_EQ(cache->addImage("gone.png"), nullptr);
    EXPECT_EQ(cache->addImage("not_an_image.png"), nullptr);
    // Three failed calls but two problems: gone.png is reported once for its two requests,
    // not_an_image.png once.
    EXPECT_EQ(Log::problemCount(), 2);

    TextureCache::destroyInstance();
    FileUtils::destroyInstance();
    Log::clear();
}

TEST(TextureCache, PicturesLargerThanTheLimitAreLeftOutAsMissing) {
    testing_support::TempDir dir;
    // Only the header counts: a picture is refused before anything is decoded.
    const auto header = [&dir](const std::string& name, std::uint32_t w, std::uint32_t h) {
        // The PNG signature, then the length (13) and the type of the IHDR chunk. The zeros
        // survive because the string is built from a list of characters and not from a C string.
        std::string png = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n',
                           0,      0,   0,   13,  'I',  'H',  'D',    'R'};
        for (const std::uint32_t v : {w, h}) {
            // PNG stores numbers with the high byte first: 4097 is 0x1001 and goes out as 00 00 10
            // 01.
            for (const int shift : {24, 16, 8, 0})
                png.push_back(static_cast<char>((v >> shift) & 0xff));
        }
        // Zeros stand where the rest of the file would be, so there is no picture to decode. The
        // temporary stream closes at the end of the statement, which puts the bytes on disk before
        // the cache looks for them.
        std::ofstream(dir.file(name), std::ios::binary) << png << std::string(17, '\0');
    };
    struct Case {
        const char* name;
        std::uint32_t width, height;
        bool kept;
    };
    // The limit is inclusive and holds for each side separately: 4096 x 4096 is kept, while 4097 x
    // 16 is refused although it has far fewer pixels.
    const Case cases[] = {
        {"square.png", 4096, 4096, true},
        {"wide.png", 4097, 16, false},
        {"tall.png", 16, 4097, false},
        {"huge.png", 20000, 20000, false},
    };
    FileUtils::getInstance()->setSearchPaths({dir.path().string()});
    for (const Case& c : cases) {
        header(c.name, c.width, c.height);
        Log::clear();
        const Texture2D* t = TextureCache::getInstance()->addImage(c.name);
        EXPECT_EQ(t != nullptr, c.kept) << c.name;
        // Asked a second time so that the problem count below also proves a refusal is remembered
        // and not logged again.
        EXPECT_EQ(TextureCache::getInstance()->addImage(c.name) != nullptr, c.kept) << c.name;
        EXPECT_EQ(Log::problemCount(), c.kept ? 0 : 1) << c.name;
        if (!c.kept) {
            EXPECT_NE(Log::entries().back().line.find("larger than 4096 x 4096"), std::string::npos)
                << Log::entries().back().line;
        }
    }
    TextureCache::destroyInstance();
    FileUtils::destroyInstance();
    Log::clear();
}

}  // namespace
}  // namespace hearth
