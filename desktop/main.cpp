// The program `crustwick`: the desktop runner with the game's application, created through
// the native entry point as the library-load hook does on a phone, and the stand-in host (with
// the desktop's message boxes) in place of the host activity and the ad plugin.
#include "desktop/DesktopShell.h"
#include "game/app/GameApplication.h"
#include "game/app/NativeEntry.h"
#include "game/app/ProductConfig.h"
#include "game/bridge/CommanBridge.h"
#include "hearth/platform/Runner.h"
#include "host/GameDump.h"
#include "host/StandInHost.h"

int main(int argc, char** argv) {
    hearth::RunnerConfig config;
    config.programName = "crustwick";
    config.windowTitle = PRODUCT_TITLE;
    config.version = CRUSTWICK_VERSION;
    // An installed tree, then a folder unpacked or built beside the program (a build tree's
    // "assets" leads to the source tree's).
    config.assetCandidates = {CRUSTWICK_INSTALLED_ASSETS, "assets"};
    config.assetMarker = "MANIFEST";
    config.windowIcon = "crustwick_icon.png";
    config.desktopId = CRUSTWICK_DESKTOP_ID;
    hearth::Runner runner(config);

    crustwick_main();

    DesktopShell shell;
    StandInHost host;
    host.setShell(&shell);
    host.registerEntries(runner);
    runner.setOptionsHook([&host](const hearth::RunOptions& options, std::string& error) {
        return host.configure(options, error);
    });
    runner.setGameDump([&host] { return gameDump(host); });

    const int status = runner.run(argc, argv, *crustwickApplication());

    host.shutdown();
    CommanBridge::destroyInstance();
    releaseCrustwickApplication();
    return status;
}
