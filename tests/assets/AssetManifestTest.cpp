// Every file that assets/MANIFEST lists exists with its listed size and decodes; every particle
// list loads in the engine's loader and finds its texture.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hearth/base/FileUtils.h"
#include "hearth/base/Log.h"
#include "hearth/director/EngineReset.h"
#include "hearth/particles/ParticleSystem.h"
#include "hearth/render/TextureCache.h"

namespace {

const std::string kAssets = CRUSTWICK_ASSETS_DIR;

// One non-empty manifest line, split at its first two tabs. A field that the line lacks stays
// empty, and the first test reports it.
struct Entry {
    std::string name;
    std::string size;  // "WxH" or "-"
    std::string description;
    int line = 0;
};

// Returns an empty list when the file cannot be opened, because getline fails at once; SetUp()
// turns that into a failure.
std::vector<Entry> readManifest() {
    std::ifstream in(kAssets + "/MANIFEST");
    std::vector<Entry> entries;
    std::string text;
    // Blank lines are skipped but still counted, so Entry::line is the number an editor shows.
    for (int line = 1; std::getline(in, text); ++line) {
        if (text.empty())
            continue;
        Entry e;
        e.line = line;
        std::istringstream fields(text);
        std::getline(fields, e.name, '\t');
        std::getline(fields, e.size, '\t');
        // Reads to the end of the line, so a description may hold tabs itself.
        std::getline(fields, e.description);
        entries.push_back(e);
    }
    return entries;
}

// The size test must come first: with a name shorter than the suffix the subtraction would wrap
// around and compare() would throw.
bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

class AssetManifest : public ::testing::Test {
protected:
    void SetUp() override {
        hearth::resetEngineForTests();
        hearth::Log::setEchoToStderr(false);
        hearth::FileUtils::getInstance()->setSearchPaths({kAssets});
        entries = readManifest();
        // Without this, the first two tests would pass on an empty list, having looped over
        // nothing.
        ASSERT_FALSE(entries.empty()) << "assets/MANIFEST is missing or empty";
    }
    void TearDown() override { hearth::resetEngineForTests(); }
    std::vector<Entry> entries;
};

TEST_F(AssetManifest, EveryLineNamesAFileWithASizeAndADescription) {
    for (const Entry& e : entries) {
        SCOPED_TRACE("MANIFEST line " + std::to_string(e.line) + ": " + e.name);
        EXPECT_FALSE(e.name.empty());
        EXPECT_FALSE(e.description.empty());
        // Only the presence of an x is tested here; the numbers are compared when the pictures are
        // decoded.
        EXPECT_TRUE(e.size == "-" || e.size.find('x') != std::string::npos);
        std::ifstream f(kAssets + "/" + e.name, std::ios::binary);
        EXPECT_TRUE(f.good()) << "missing file";
    }
}

TEST_F(AssetManifest, PicturesDecodeAtTheirListedSize) {
    // IMG_Init returns a mask of the formats that are ready, so the PNG bit is tested and not the
    // whole value.
    ASSERT_NE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, 0) << IMG_GetError();
    for (const Entry& e : entries) {
        if (!endsWith(e.name, ".png"))
            continue;
        SCOPED_TRACE(e.name);
        SDL_Surface* surface = IMG_Load((kAssets + "/" + e.name).c_str());
        ASSERT_NE(surface, nullptr) << IMG_GetError();
        // Compared as text: a 64 by 32 picture must be listed as exactly 64x32, and a picture
        // listed with "-" fails.
        EXPECT_EQ(std::to_string(surface->w) + "x" + std::to_string(surface->h), e.size);
        SDL_FreeSurface(surface);
    }
    IMG_Quit();
}

TEST_F(AssetManifest, SoundsDecode) {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    // Mix_LoadWAV converts each sound to the format of the open device, so the device has to be
    // opened before the loop.
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    int sounds = 0;
    for (const Entry& e : entries) {
        if (!endsWith(e.name, ".mp3"))
            continue;
        SCOPED_TRACE(e.name);
        ++sounds;
        Mix_Chunk* chunk = Mix_LoadWAV((kAssets + "/" + e.name).c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        EXPECT_GT(chunk->alen, 0u);
        Mix_FreeChunk(chunk);
    }
    EXPECT_GT(sounds, 0);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

TEST_F(AssetManifest, ParticleListsLoadWithTheirTextures) {
    int lists = 0;
    for (const Entry& e : entries) {
        if (!endsWith(e.name, ".plist"))
            continue;
        SCOPED_TRACE(e.name);
        ++lists;
        // Taken anew for each list, so a warning is charged to the list that caused it, even when
        // the loader still returns a system.
        const int problemsBefore = hearth::Log::problemCount();
        hearth::ParticleSystem* system = hearth::ParticleSystem::createWithFile(e.name);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(hearth::Log::problemCount(), problemsBefore) << "the loader warned";
        EXPECT_GT(system->getConfig().maxParticles, 0);
        ASSERT_FALSE(system->getImageFile().empty());
        EXPECT_NE(hearth::TextureCache::getInstance()->addImage(system->getImageFile()), nullptr)
            << "texture " << system->getImageFile() << " not found";
    }
    EXPECT_GT(lists, 0);
}

}  // namespace
