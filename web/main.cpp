// The web program: the browser's runner with the game's application, created through the
// native entry point as the library-load hook does on a phone, and the stand-in host (with the
// browser's confirm, spinner and share) in place of the host activity and the ad plugin. The
// page (index.html, loader.js) calls main with the query string's words once the assets are in.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/app/GameApplication.h"
#include "game/app/NativeEntry.h"
#include "game/app/ProductConfig.h"
#include "hearth/platform/web/WebRunner.h"
#include "host/GameDump.h"
#include "host/StandInHost.h"
#include "web/WebShell.h"

namespace {

/// The page lives as long as its tab, so these do too (main returns while the frames run).
struct Program {
    Program() : runner(config(), hearth::WebPaths{}) {}
    static hearth::RunnerConfig config() {
        hearth::RunnerConfig c;
        c.programName = "crustwick";
        c.windowTitle = PRODUCT_TITLE;
        c.version = CRUSTWICK_VERSION;
        return c;
    }
    hearth::WebRunner runner;
    WebShell shell;
    StandInHost host;
    std::string dump;
};

Program* gProgram = nullptr;

}  // namespace

extern "C" {
// library_crustwick_shell.js: the page's loading screen and window.crustwick.
void crustwick_page_first_frame();
void crustwick_page_ended(int status);

/// window.crustwick.dump(): the desktop's --dump of this moment, as JSON text.
EMSCRIPTEN_KEEPALIVE const char* crustwick_dump() {
    if (!gProgram)
        return "{}";
    gProgram->dump = gProgram->runner.dumpText();
    return gProgram->dump.c_str();
}

/// window.crustwick.frameStats(): the last frames' timings, as JSON text.
EMSCRIPTEN_KEEPALIVE const char* crustwick_frame_stats() {
    static std::string text;
    if (!gProgram)
        return "null";
    const hearth::WebRunner::FrameStats s = gProgram->runner.frameStats();
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "{\"frames\":%zu,\"meanWorkMs\":%.3f,\"p95WorkMs\":%.3f,\"maxWorkMs\":%.3f,"
                  "\"meanIntervalMs\":%.3f}",
                  s.frames, s.meanWorkMs, s.p95WorkMs, s.maxWorkMs, s.meanIntervalMs);
    text = buf;
    return text.c_str();
}
}

int main(int argc, char** argv) {
    gProgram = new Program();
    Program& p = *gProgram;
    crustwick_main();
    p.host.setShell(&p.shell);
    p.host.registerEntries(p.runner);
    p.runner.setOptionsHook([&p](const hearth::RunOptions& options, std::string& error) {
        return p.host.configure(options, error);
    });
    p.runner.setGameDump([&p] { return gameDump(p.host); });
    p.runner.onFirstFrame([] { crustwick_page_first_frame(); });
    p.runner.onEnd([](int status) { crustwick_page_ended(status); });

    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    const int status = p.runner.start(args, *crustwickApplication());
    if (status != hearth::kRunOk)
        crustwick_page_ended(status);
    return 0;
}
