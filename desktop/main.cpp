// The program `crustwick`: the desktop runner with the game's application, created through
// the native entry point as the library-load hook does on a phone, and the desktop host in
// place of the host activity and the ad plugin.
#include "desktop/DesktopHost.h"
#include "desktop/GameDump.h"
#include "game/app/GameApplication.h"
#include "game/app/NativeEntry.h"
#include "game/app/ProductConfig.h"
#include "game/bridge/CommanBridge.h"
#include "hearth/platform/Runner.h"

int main(int argc, char** argv) {
    hearth::RunnerConfig config;
    config.programName = "crustwick";
    config.windowTitle = PRODUCT_TITLE;
    config.version = CRUSTWICK_VERSION;
    config.assetCandidates = {CRUSTWICK_SOURCE_ASSETS};
    hearth::Runner runner(config);

    crustwick_main();

    DesktopHost host;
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
