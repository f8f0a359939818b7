#include "game/app/NativeEntry.h"

#include <memory>

#include "game/app/GameApplication.h"
#include "hearth/base/Log.h"

namespace {

std::unique_ptr<GameApplication> gApplication;

}  // namespace

void crustwick_main() {
    hearth::logPrint(hearth::LOG_PRIORITY_DEBUG, "main", "crustwick_main");
    gApplication = std::make_unique<GameApplication>();
}

GameApplication* crustwickApplication() {
    return gApplication.get();
}

void releaseCrustwickApplication() {
    gApplication.reset();
}
