/*
 * Owns the application through a file-scope pointer that crustwick_main fills,
 * crustwickApplication lends out and releaseCrustwickApplication empties.
 */
#include "game/app/NativeEntry.h"

#include <memory>

#include "game/app/GameApplication.h"
#include "game/app/SceneChain.h"
#include "hearth/base/Log.h"

namespace {

std::unique_ptr<GameApplication> gApplication;

}  // namespace

void crustwick_main() {
    hearth::logPrint(hearth::LOG_PRIORITY_DEBUG, "main", "crustwick_main");
    gApplication = std::make_unique<GameApplication>();
    // Only stored here; the splash scene is created when applicationDidFinishLaunching calls it.
    gApplication->setFirstSceneFactory([] { return createScene(SceneId::SplashScreen); });
}

GameApplication* crustwickApplication() {
    return gApplication.get();
}

void releaseCrustwickApplication() {
    gApplication.reset();
}
