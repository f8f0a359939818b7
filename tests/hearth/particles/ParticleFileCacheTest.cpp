/*
 * Checks that particle systems made from one file share a single parse without going stale.
 * Results are compared with a parse that goes round the cache, and the parse counter shows whether
 * the cache was used. Files that cannot be used must warn each time, which is checked through the
 * log.
 */
#include "hearth/particles/ParticleFileCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "hearth/base/FileUtils.h"
#include "hearth/base/Log.h"
#include "hearth/director/EngineReset.h"
#include "hearth/particles/ParticleSystem.h"
#include "hearth/particles/PropertyList.h"

namespace hearth {
namespace {

const std::string kData = std::string(HEARTH_TEST_DATA) + "/particles/";

class ParticleFileCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Starts empty, so a file parsed by an earlier test cannot pass for a hit here.
        ParticleFileCache::clear();
        FileUtils::getInstance()->setSearchPaths({kData});
        Log::clear();
    }
    void TearDown() override {
        ParticleFileCache::clear();
        resetEngineForTests();
    }
    // Reads and converts the file directly, giving an expected value that does not depend on the
    // cache.
    static ParticleConfig freshParse(const std::string& path) {
        std::string xml, error;
        EXPECT_TRUE(FileUtils::readFile(path, xml));
        PropertyList plist;
        ParticleConfig config;
        // && stops at the first failing step, so the printed error belongs to that step.
        EXPECT_TRUE(plist.parse(xml, error) &&
                    ParticleConfig::fromPropertyList(plist, config, error))
            << error;
        return config;
    }
};

TEST_F(ParticleFileCacheTest, ASecondSystemFromTheSameFileIsTheFreshParseWithoutParsing) {
    for (const char* file : {"gravity_burst.plist", "radius_forever.plist"}) {
        SCOPED_TRACE(file);
        // Compared as a difference, so the test does not rely on the counter starting at zero.
        const std::size_t before = ParticleFileCache::parseCount();
        ParticleSystem* first = ParticleSystem::createWithFile(file);
        ParticleSystem* second = ParticleSystem::createWithFile(file);
        EXPECT_EQ(ParticleFileCache::parseCount(), before + 1);
        EXPECT_EQ(second->getConfig(), freshParse(kData + file));
        EXPECT_EQ(second->getConfig(), first->getConfig());
        // A system built from the cached configuration must still start running, not merely hold
        // equal settings.
        EXPECT_TRUE(second->isActive());
    }
}

TEST_F(ParticleFileCacheTest, AnEditedFileIsParsedAgainAndABadOneWarnsEveryTime) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "particle_cache";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "burst.plist").string();
    // This directory is not removed after the test, so a copy from an earlier run may be in the
    // way.
    std::filesystem::copy_file(kData + "gravity_burst.plist", path,
                               std::filesystem::copy_options::overwrite_existing);
    // Takes a copy, so the comparison after the edit uses the settings as first loaded.
    const ParticleConfig original = ParticleSystem::createWithFile(path)->getConfig();

    std::filesystem::copy_file(kData + "radius_forever.plist", path,
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(ParticleSystem::createWithFile(path)->getConfig(),
              freshParse(kData + "radius_forever.plist"));
    // Guards the check above: the two source files really do give different settings.
    EXPECT_FALSE(ParticleSystem::createWithFile(path)->getConfig() == original);

    // An unusable list is not kept: each system made from it says so, as without the cache.
    std::filesystem::copy_file(kData + "truncated.plist", path,
                               std::filesystem::copy_options::overwrite_existing);
    // A system is still returned for a bad file, but an inactive one, so callers need not handle
    // null here.
    EXPECT_FALSE(ParticleSystem::createWithFile(path)->isActive());
    EXPECT_FALSE(ParticleSystem::createWithFile(path)->isActive());
    // One problem from each of the two attempts; a remembered failure that stayed silent would
    // give 1.
    EXPECT_EQ(Log::problemCount(), 2);
}

}  // namespace
}  // namespace hearth
