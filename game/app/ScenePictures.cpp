/*
 * Keeps one list of picture files per SceneId, filled from the running scene and read back to
 * decode them before that scene opens again.
 */
#include "game/app/ScenePictures.h"

#include <array>
#include <set>
#include <string>
#include <vector>

#include "hearth/director/Director.h"
#include "hearth/render/TextureCache.h"
#include "hearth/scene/Node.h"
#include "hearth/scene/Scene.h"

namespace {

// Dressup must stay the last SceneId: its value 14 plus 1 gives 15 slots, and an enumerator after
// it would index past the array.
constexpr std::size_t kScenes = static_cast<std::size_t>(SceneId::Dressup) + 1;

std::array<std::vector<std::string>, kScenes>& learned() {
    static std::array<std::vector<std::string>, kScenes> pictures;
    return pictures;
}

}  // namespace

void rememberScenePictures(SceneId id) {
    hearth::Director* director = hearth::Director::getInstance();
    const hearth::Scene* scene = director->getRunningScene();
    if (scene == nullptr || director->isInTransition())
        return;
    const std::set<std::string> files = hearth::imageFilesIn(*scene);
    // Replaces the old list, so pictures the scene no longer names drop out.
    learned()[static_cast<std::size_t>(id)].assign(files.begin(), files.end());
}

void prefetchScenePictures(SceneId id) {
    // Only a renderer that decodes ahead (a window) has a use for it.
    hearth::TextureCache* cache = hearth::TextureCache::getInstance();
    const std::vector<std::string>& seen = learned()[static_cast<std::size_t>(id)];
    // An empty list counts as not yet seen and falls back to the chain row.
    const std::vector<std::string>& files = seen.empty() ? sceneLink(id).readAhead : seen;
    if (cache->hasPrefetcher() && !files.empty())
        cache->prefetch(files);
}

void forgetScenePictures() {
    for (auto& files : learned())
        files.clear();
}
