/*
 * Creates the application object and connects the front-end routes to it; callers borrow a raw
 * pointer that dangles after the next entry or release.
 */
#include "game/app/NativeEntry.h"

#include <memory>

#include "game/app/GameApplication.h"
#include "game/scenes/front/FrontEndRoutes.h"
#include "hearth/base/Log.h"

namespace {

std::unique_ptr<GameApplication> gApplication;

}  // namespace

void crustwick_main() {
    hearth::logPrint(hearth::LOG_PRIORITY_DEBUG, "main", "crustwick_main");
    // On a repeated entry the new object is built before the old one is destroyed, so the old
    // destructor's audio shutdown runs after the new constructor.
    gApplication = std::make_unique<GameApplication>();
    installFrontEndRoutes(*gApplication);
}

GameApplication* crustwickApplication() {
    return gApplication.get();
}

void releaseCrustwickApplication() {
    gApplication.reset();
}
