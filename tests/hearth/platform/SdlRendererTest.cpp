#include "hearth/platform/SdlRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "PngFile.h"
#include "hearth/base/FileUtils.h"
#include "hearth/director/EngineReset.h"
#include "hearth/render/DrawList.h"
#include "hearth/render/TextureCache.h"

namespace hearth {
namespace {

const std::string kData = std::string(HEARTH_TEST_DATA) + "/platform/";

/// An axis-aligned quad over [x0, x1] x [y0, y1] in design GL coordinates (y up).
DrawQuad quad(const std::string* texture, float x0, float y0, float x1, float y1,
              std::uint8_t r = 255, std::uint8_t g = 255, std::uint8_t b = 255,
              std::uint8_t a = 255, BlendMode blend = BlendMode::Alpha) {
    DrawQuad q;
    q.texturePath = texture;
    q.blend = blend;
    const Vec2 pos[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        q.corners[i].position = pos[i];
        q.corners[i].u = uv[i][0];
        q.corners[i].v = uv[i][1];
        q.corners[i].r = r;
        q.corners[i].g = g;
        q.corners[i].b = b;
        q.corners[i].a = a;
    }
    return q;
}

class SdlRendererTest : public ::testing::Test {
protected:
    std::string shot(const char* name) {
        const auto dir = std::filesystem::temp_directory_path() / "hearth_platform_tests";
        std::filesystem::create_directories(dir);
        return (dir / name).string();
    }
    testing::PngPixels renderAndRead(SdlRenderer& r, const DrawList& list, const Size& design,
                                     const char* name) {
        r.render(list, design);
        const std::string path = shot(name);
        EXPECT_TRUE(r.saveLastFrame(path, PngCompression::Fast));
        testing::PngPixels px;
        std::string error;
        EXPECT_TRUE(testing::readPngFile(path, px, error)) << error;
        return px;
    }
};

TEST_F(SdlRendererTest, StretchesTheDesignAreaAndFlipsY) {
    // A 200 x 100 design area over a 400 x 300 frame: x doubles, y triples, and GL's y-up
    // lower-left square ends up in the image's lower-left corner.
    auto r = SdlRenderer::createSoftware(400, 300);
    ASSERT_TRUE(r);
    DrawList list;
    list.quads.push_back(quad(nullptr, 0, 0, 50, 50, 255, 0, 0));       // solid red, bottom-left
    list.quads.push_back(quad(nullptr, 150, 50, 200, 100, 0, 0, 255));  // solid blue, top-right
    const auto px = renderAndRead(*r, list, Size(200, 100), "stretch.png");
    ASSERT_EQ(px.width, 400);
    ASSERT_EQ(px.height, 300);
    auto isColour = [&](int x, int y, int cr, int cg, int cb) {
        const auto p = px.at(x, y);
        return p.r == cr && p.g == cg && p.b == cb;
    };
    EXPECT_TRUE(isColour(10, 290, 255, 0, 0));  // bottom-left
    EXPECT_TRUE(isColour(95, 155, 255, 0, 0));  // inside (100 x 150 px)
    EXPECT_TRUE(isColour(105, 290, 0, 0, 0));   // just right of it
    EXPECT_TRUE(isColour(390, 10, 0, 0, 255));  // top-right
    EXPECT_TRUE(isColour(200, 150, 0, 0, 0));   // the middle is background
}

TEST_F(SdlRendererTest, TexturesModulationAndBlending) {
    auto r = SdlRenderer::createSoftware(300, 100);
    ASSERT_TRUE(r);
    const std::string red = kData + "demo_red.png";
    const std::string blue = kData + "demo_blue.png";
    DrawList list;
    list.quads.push_back(quad(&red, 0, 0, 100, 100));                        // plain texture
    list.quads.push_back(quad(&red, 100, 0, 200, 100, 255, 255, 255, 128));  // half opacity
    list.quads.push_back(quad(&red, 200, 0, 300, 100));
    // Additive blue over red gives magenta-ish: both channels kept.
    list.quads.push_back(quad(&blue, 200, 0, 300, 100, 255, 255, 255, 255, BlendMode::Additive));
    const auto px = renderAndRead(*r, list, Size(300, 100), "blend.png");
    const auto plain = px.at(50, 50);
    EXPECT_EQ(plain.r, 230);
    EXPECT_EQ(plain.g, 40);
    EXPECT_EQ(plain.b, 40);
    const auto half = px.at(150, 50);
    EXPECT_NEAR(half.r, 115, 3);
    EXPECT_NEAR(half.g, 20, 3);
    const auto added = px.at(250, 50);
    EXPECT_EQ(added.r, 255);  // 230 + 40, saturated
    EXPECT_EQ(added.b, 255);  // 40 + 230, saturated
    EXPECT_NEAR(added.g, 100, 3);
    EXPECT_EQ(r->textureCount(), 2u);
}

TEST_F(SdlRendererTest, FullScreenImagesAtAndAcrossTheFrameEdge) {
    // A 1024 x 768 image of 64-pixel bands drawn 1:1: as a background (touching every edge)
    // and sliding in from the top or the side (crossing them), as transitions do. SDL's
    // software renderer gets this wrong (or crashes) unless quads are split the right way.
    const std::string bands = kData + "demo_bands.png";
    const Vec2 offsets[] = {{0, 0}, {0, -300}, {200, 0}, {0, 384}};
    for (const Vec2& o : offsets) {
        auto r = SdlRenderer::createSoftware(1024, 768);
        ASSERT_TRUE(r);
        DrawList list;
        list.quads.push_back(quad(&bands, o.x, o.y, o.x + 1024, o.y + 768));
        const auto px = renderAndRead(*r, list, Size(1024, 768), "bands.png");
        int wrong = 0;
        for (int y = 0; y < 768; ++y) {
            for (int x = 0; x < 1024; ++x) {
                const int ix = x - static_cast<int>(o.x), iy = y + static_cast<int>(o.y);
                const auto p = px.at(x, y);
                if (ix < 0 || ix >= 1024 || iy < 0 || iy >= 768) {
                    wrong += p.r != 0 || p.g != 0 || p.b != 0;
                } else {
                    wrong += p.r != ((iy / 64) % 2 == 0 ? 240 : 60);
                }
            }
        }
        EXPECT_EQ(wrong, 0) << "offset " << o.x << "," << o.y;
    }
}

TEST_F(SdlRendererTest, MissingImageDrawsNothingAndTrimReleasesUnusedTextures) {
    auto r = SdlRenderer::createSoftware(64, 64);
    ASSERT_TRUE(r);
    const std::string red = kData + "demo_red.png";
    const std::string blue = kData + "demo_blue.png";
    const std::string missing = kData + "no_such_image.png";
    DrawList list;
    list.quads.push_back(quad(&missing, 0, 0, 64, 64));
    list.quads.push_back(quad(&red, 0, 0, 10, 10));
    list.quads.push_back(quad(&blue, 10, 10, 20, 20));
    const auto px = renderAndRead(*r, list, Size(64, 64), "missing.png");
    EXPECT_EQ(px.at(40, 20).r, 0);  // the missing image left the background alone
    EXPECT_EQ(r->textureCount(), 2u);
    r->trimTextures({blue});
    EXPECT_EQ(r->textureCount(), 1u);
    r->render(list, Size(64, 64));  // the trimmed texture loads again on demand
    EXPECT_EQ(r->textureCount(), 2u);
}

TEST_F(SdlRendererTest, PicturesPrefetchedAndDrawnAtOnceShowInThatFrame) {
    // One worker, three pictures asked for and drawn in the very next frame: the large one is
    // usually still being decoded (waited for), the others still queued (decoded at once).
    // Whichever way the race goes, the frame shows all three, and each loads once.
    resetEngineForTests();
    FileUtils::getInstance()->setSearchPaths({kData});
    auto r = SdlRenderer::createSoftware(1024, 768);
    ASSERT_TRUE(r);
    r->decodeAhead(1, 0.0);
    TextureCache::getInstance()->prefetch({"demo_bands.png", "demo_red.png", "demo_blue.png"});
    const std::string bands = FileUtils::getInstance()->fullPathForFilename("demo_bands.png");
    const std::string red = FileUtils::getInstance()->fullPathForFilename("demo_red.png");
    const std::string blue = FileUtils::getInstance()->fullPathForFilename("demo_blue.png");
    DrawList list;
    list.quads.push_back(quad(&bands, 0, 0, 1024, 768));
    list.quads.push_back(quad(&red, 0, 0, 100, 100));
    list.quads.push_back(quad(&blue, 100, 0, 200, 100));
    const auto px = renderAndRead(*r, list, Size(1024, 768), "prefetched.png");
    EXPECT_EQ(px.at(50, 718).r, 230);   // red
    EXPECT_EQ(px.at(150, 718).b, 230);  // blue
    EXPECT_EQ(px.at(500, 32).r, 240);   // the first band
    const FrameLoads loads = r->lastFrameLoads();
    EXPECT_EQ(loads.uploaded + loads.waited + loads.decodedHere, 3);
    EXPECT_EQ(r->textureCount(), 3u);
    resetEngineForTests();
}

TEST_F(SdlRendererTest, QuadsOutsideTheFrameNeedNoPicture) {
    // A sprite put away far off (the hidden point) or beyond the street's end is not drawn,
    // so its picture is not loaded for it.
    auto r = SdlRenderer::createSoftware(64, 64);
    ASSERT_TRUE(r);
    const std::string red = kData + "demo_red.png";
    const std::string blue = kData + "demo_blue.png";
    DrawList list;
    list.quads.push_back(quad(&red, 9000, 9000, 9100, 9100));
    list.quads.push_back(quad(&blue, 60, 60, 200, 200));  // partly inside
    r->render(list, Size(64, 64));
    EXPECT_FALSE(r->hasTexture(red));
    EXPECT_TRUE(r->hasTexture(blue));
}

TEST_F(SdlRendererTest, WhatAnOpaqueBackgroundSlidingInHidesIsLeftOut) {
    // A scene sliding in from the top: its opaque background covers the top half of the old
    // scene. The old background still shows below it; a sprite wholly under it is not drawn
    // (its picture is not even loaded), unless the cover is not quite opaque.
    const std::string red = kData + "demo_red.png";
    const std::string blue = kData + "demo_blue.png";
    const std::string bands = kData + "demo_bands.png";
    for (const std::uint8_t alpha : {std::uint8_t{255}, std::uint8_t{254}}) {
        SCOPED_TRACE(static_cast<int>(alpha));
        auto r = SdlRenderer::createSoftware(1024, 768);
        ASSERT_TRUE(r);
        DrawList list;
        list.quads.push_back(quad(&red, 0, 0, 1024, 768));
        list.quads.push_back(quad(&blue, 100, 700, 200, 760));  // rows 8 to 68
        list.quads.push_back(quad(&bands, 0, 384, 1024, 1152, 255, 255, 255, alpha));
        const auto px = renderAndRead(*r, list, Size(1024, 768), "covered.png");
        EXPECT_EQ(px.at(500, 600).r, 230);  // the old background below the cover
        EXPECT_EQ(px.at(500, 385).r, 230);
        EXPECT_NEAR(px.at(500, 32).r, 240, alpha == 255 ? 0 : 2);  // band of image row 416
        EXPECT_NEAR(px.at(500, 100).r, 60, alpha == 255 ? 0 : 2);  // image row 484
        EXPECT_EQ(r->hasTexture(blue), alpha != 255);
    }
}

TEST_F(SdlRendererTest, SavingBeforeAnyFrameFails) {
    auto r = SdlRenderer::createSoftware(8, 8);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->saveLastFrame(shot("never.png"), PngCompression::Fast));
    EXPECT_FALSE(r->wantsEveryFrame());
}

}  // namespace
}  // namespace hearth
