/*
 * Destroys the engine's singletons in a fixed order, the director first, so its scenes and pooled
 * objects are gone before the caches and services.
 */
#include "hearth/director/EngineReset.h"

#include "hearth/base/FileUtils.h"
#include "hearth/base/GameClock.h"
#include "hearth/base/Log.h"
#include "hearth/director/Director.h"
#include "hearth/render/TextureCache.h"
#include "hearth/services/AudioEngine.h"
#include "hearth/services/HostRegistry.h"
#include "hearth/services/JniHelper.h"
#include "hearth/services/UrlOpener.h"
#include "hearth/services/UserDefault.h"

namespace hearth {

void shutdownEngine() {
    Director::destroyInstance();
    TextureCache::destroyInstance();
    UserDefault::destroyInstance();
    AudioEngine::destroyInstance();
    UrlOpener::destroyInstance();
    JniHelper::destroyInstance();
    HostRegistry::destroyInstance();
    FileUtils::destroyInstance();
}

void resetEngineForTests() {
    shutdownEngine();
    // Cleared after the shutdown, so that warnings logged while objects die do not count against
    // the next test.
    Log::clear();
    GameClock::reset();
}

}  // namespace hearth
