/*
 * Checks that the pictures a scene showed are remembered under its id and later decoded ahead when
 * that scene is about to come. Remembering reads the running scene; prefetching turns the
 * remembered names into requests to the prefetcher set on the texture cache. The recording
 * prefetcher notes the paths it was asked for, and the cache keeps its own set until that is
 * taken. A prefetcher therefore has to be set before the call under test.
 */
#include "game/app/ScenePictures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "hearth/base/FileUtils.h"
#include "hearth/director/Director.h"
#include "hearth/director/EngineReset.h"
#include "hearth/render/TextureCache.h"
#include "hearth/scene/Scene.h"
#include "hearth/scene/Sprite.h"
#include "hearth/testing/RecordingPrefetcher.h"

namespace {

using hearth::testing::RecordingPrefetcher;

// What was remembered outlives a scene, so it is forgotten before and after a test. The search
// path lets bare picture names resolve to the game's assets.
class ScenePicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        hearth::resetEngineForTests();
        forgetScenePictures();
        hearth::FileUtils::getInstance()->setSearchPaths({std::string(CRUSTWICK_ASSETS_DIR) + "/"});
    }
    void TearDown() override {
        forgetScenePictures();
        hearth::resetEngineForTests();
    }
    // Requests are recorded by full path, so expected names go through the same lookup.
    static std::string path(const char* file) {
        return hearth::FileUtils::getInstance()->fullPathForFilename(file);
    }
};

TEST_F(ScenePicturesTest, TheScenesALeaveLeadsToAreDecodedAheadFromWhatTheyShowedLastTime) {
    hearth::Scene* scene = hearth::Scene::create();
    scene->addChild(hearth::Sprite::create("Phase_1_bg.png"));
    hearth::Sprite* hidden = hearth::Sprite::create("Phase_1_cheese.png");
    hidden->setVisible(false);  // shown later in the scene: wanted too
    scene->addChild(hidden);
    hearth::Director::getInstance()->runWithScene(scene);
    rememberScenePictures(SceneId::Phase_1);

    RecordingPrefetcher renderer;
    hearth::TextureCache* cache = hearth::TextureCache::getInstance();
    prefetchScenePictures(SceneId::Phase_1);  // no renderer that decodes ahead: nothing
    EXPECT_TRUE(cache->takePrefetchedPaths().empty());

    cache->setPrefetcher(&renderer);
    prefetchScenePictures(SceneId::Phase_2);  // never seen: left to its creation
    EXPECT_TRUE(renderer.asked.empty());
    prefetchScenePictures(SceneId::Phase_1);
    const std::set<std::string> both{path("Phase_1_bg.png"), path("Phase_1_cheese.png")};
    EXPECT_EQ(renderer.asked, both);
    EXPECT_EQ(cache->takePrefetchedPaths(), both);  // and kept over the next trim
    // The cache outlives this local prefetcher, so it is detached before the test returns.
    cache->setPrefetcher(nullptr);
}

TEST_F(ScenePicturesTest, TheRidesBackgroundsAreDecodedAheadBeforeItWasEverSeen) {
    RecordingPrefetcher renderer;
    hearth::TextureCache* cache = hearth::TextureCache::getInstance();
    cache->setPrefetcher(&renderer);
    prefetchScenePictures(SceneId::Last_scean);
    const std::set<std::string> backgrounds{
        path("Last_scean_bg_1.png"), path("Last_scean_bg_2.png"), path("Last_scean_bg_3.png")};
    EXPECT_EQ(renderer.asked, backgrounds);

    // Once seen, what it showed takes over from the chain's list.
    hearth::Scene* scene = hearth::Scene::create();
    scene->addChild(hearth::Sprite::create("Last_scean_bg_2.png"));
    // This picture is not one of the three backgrounds, so the result shows that the remembered
    // set replaces the built-in list instead of adding to it.
    scene->addChild(hearth::Sprite::create("MS_bike_main.png"));
    hearth::Director::getInstance()->runWithScene(scene);
    rememberScenePictures(SceneId::Last_scean);
    // Taking the paths empties the cache's set; without this, backgrounds 1 and 3 from the first
    // prefetch would still be in the result below.
    cache->takePrefetchedPaths();
    renderer.asked.clear();
    prefetchScenePictures(SceneId::Last_scean);
    EXPECT_EQ(cache->takePrefetchedPaths(),
              (std::set<std::string>{path("Last_scean_bg_2.png"), path("MS_bike_main.png")}));
    cache->setPrefetcher(nullptr);
}

}  // namespace
