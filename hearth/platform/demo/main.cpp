// The demo program: the desktop runner with the demo application, its dump section and two
// host entries for scripts.
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "hearth/base/Log.h"
#include "hearth/director/Director.h"
#include "hearth/platform/Runner.h"
#include "hearth/platform/demo/DemoApp.h"
#include "hearth/platform/demo/DemoLayer.h"
#include "hearth/platform/demo/DemoState.h"

using hearth::demo::state;

int main(int argc, char** argv) {
    hearth::RunnerConfig config;
    config.programName = "hearth_demo";
    config.windowTitle = "hearth demo";
    config.version = HEARTH_DEMO_VERSION;
    config.applicationName = "hearth_demo";
    config.assetCandidates = {"assets", HEARTH_DEMO_ASSETS};
    hearth::Runner runner(config);

    runner.registerHostEntry(
        "setTicks", [](const std::string& arg) { state().ticks = std::atoi(arg.c_str()); });
    // Asks the engine for a screen capture into the data directory, as the game's share does.
    runner.registerHostEntry("capture", [](const std::string& arg) {
        hearth::Director::getInstance()->captureScreen(
            [](bool ok, const std::string& path) {
                hearth::log("capture %s: %s", ok ? "saved" : "failed", path.c_str());
            },
            arg.empty() ? "capture.png" : arg);
    });
    runner.setGameDump([] {
        const auto& s = state();
        return nlohmann::json{{"ticks", s.ticks},
                              {"moves", s.moves},
                              {"bursts", s.bursts},
                              {"drags", s.drags},
                              {"blue", {s.blue.x, s.blue.y}},
                              {"particles", hearth::demo::DemoLayer::liveParticles()}};
    });

    hearth::demo::DemoApp app;
    return runner.run(argc, argv, app);
}
