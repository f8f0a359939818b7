#include "hearth/platform/Runner.h"

#include <SDL.h>

#include <time.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "hearth/base/FileUtils.h"
#include "hearth/base/Log.h"
#include "hearth/director/Application.h"
#include "hearth/director/Director.h"
#include "hearth/director/GLView.h"
#include "hearth/platform/SdlAudioBackend.h"
#include "hearth/platform/SdlRenderer.h"
#include "hearth/platform/SdlWindow.h"
#include "hearth/runner/AssetLocator.h"
#include "hearth/runner/RunSession.h"
#include "hearth/services/AudioEngine.h"
#include "hearth/services/UrlOpener.h"

namespace hearth {

namespace fs = std::filesystem;

namespace {

/// A longer frame (a stall, a debugger) counts as this much, so timers do not jump.
constexpr double kMaxFrameSeconds = 0.1;

/// When this process started: a temporary file in the data directory written before it is
/// what an earlier, killed run left behind.
const fs::file_time_type kProcessStart = fs::file_time_type::clock::now();

/// The per-user data directory as the XDG base directories have it:
/// $XDG_DATA_HOME/ORGANISATION/APPLICATION, else $HOME/.local/share/ORGANISATION/APPLICATION.
/// Empty, with `problem`, when there is no usable home directory.
std::string perUserDataDirectory(const RunnerConfig& config, std::string& problem) {
    fs::path base;
    const char* xdg = SDL_getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') {
        base = xdg;  // a relative value is to be ignored
    } else {
        const char* home = SDL_getenv("HOME");
        std::error_code ec;
        if (!home || home[0] == '\0') {
            problem = "HOME is not set";
            return {};
        }
        if (home[0] != '/' || !fs::is_directory(home, ec)) {
            problem = std::string("HOME is ") + home + ", not a directory";
            return {};
        }
        base = fs::path(home) / ".local" / "share";
    }
    return (base / config.organisation / config.applicationName).string();
}

// "assets" becomes "assets/", and "assets/" stays as it is. An empty string is left empty, since
// adding a slash would turn it into the root directory.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/')
        dir.push_back('/');
    return dir;
}

/// Process CPU time (all threads) in milliseconds.
double processCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double millisecondsBetween(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

/// Worker threads that decode pictures ahead: a few, leaving a core to the main thread.
unsigned decodeWorkers() {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp(cores / 2, 1u, 3u);
}

/// At most this much of a frame goes to uploading pictures decoded ahead.
constexpr double kUploadBudgetMs = 3.0;

/// The sound effects among the assets, to be decoded before their first play. Long files
/// are music, which SDL_mixer streams: decoding one whole would cost megabytes for nothing.
std::vector<std::string> effectFiles() {
    constexpr std::uintmax_t kLongestEffectBytes = std::uintmax_t{128} * 1024;
    std::vector<std::string> files;
    for (const std::string& dir : FileUtils::getInstance()->getSearchPaths()) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            const std::string ext = entry.path().extension().string();
            if ((ext == ".mp3" || ext == ".ogg" || ext == ".wav") &&
                entry.file_size(ec) <= kLongestEffectBytes) {
                files.push_back(entry.path().string());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

/// Only links a browser or mail client should get; the URL goes to SDL as one argument,
/// never through a shell.
bool openLinkOnDesktop(const std::string& url) {
    // rfind with position 0 can match only at the start, so these are prefix tests. They are
    // case-sensitive, and any other scheme, such as file:, is refused without reaching SDL.
    const bool allowed = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 ||
                         url.rfind("mailto:", 0) == 0;
    return allowed && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace

/// One run on SDL: the platform objects it made and the frame loops.
class Runner::Session : public RunSession {
public:
    Session(Runner& runner, Application& app) : RunSession(runner, app) {}

    int run();

private:
    int setUpDirectories();
    int setUpDataDirectory();
    int setUpHeadless();
    int setUpWindow();
    int loopHeadless();
    int loopWindow();
    void finish();

    std::unique_ptr<SdlRenderer> renderer_;
    SdlWindow* window_ = nullptr;  // retained by the director
    bool sdlStarted_ = false;
};

int Runner::Session::run() {
    if (const int status = prepare(); status != kRunOk)
        return status;
    if (const int status = setUpDirectories(); status != kRunOk)
        return status;
    if (const int status = setUpDataDirectory(); status != kRunOk)
        return status;

    app().initGLContextAttrs();  // before the view exists
    int status = options().headless ? setUpHeadless() : setUpWindow();
    if (status == kRunOk) {
        setRenderer(renderer_.get());
        status = launch();
    }
    if (status == kRunOk) {
        status = options().headless ? loopHeadless() : loopWindow();
        const int written = writeEndOfRun();
        if (status == kRunOk)
            status = written;
    }
    finish();
    return status;
}

int Runner::Session::setUpDirectories() {
    const RunOptions& o = options();
    std::error_code ec;
    std::string assets;
    if (!o.assetsDir.empty()) {
        if (!fs::is_directory(o.assetsDir, ec)) {
            fail("--assets " + o.assetsDir + ": not a directory");
            return kRunUsage;
        }
        assets = o.assetsDir;
    } else {
        // Wherever the program was installed or unpacked, its assets sit at a fixed place
        // relative to it; a game without its pictures is no game, so none found ends the run.
        std::string executableDir;
        if (char* base = SDL_GetBasePath()) {
            executableDir = base;
            SDL_free(base);
        }
        const AssetSearch search =
            locateAssets(config().assetCandidates, executableDir, config().assetMarker);
        if (search.directory.empty()) {
            fail(missingAssetsMessage(search, config().assetMarker));
            return kRunNoAssets;
        }
        assets = search.directory;
    }
    FileUtils::getInstance()->setSearchPaths({withSlash(assets)});
    return kRunOk;
}

int Runner::Session::setUpDataDirectory() {
    // Settings and screenshots are the player's: never in a shared fallback, and private.
    const std::string& given = options().dataDir;
    std::string data = given, error;
    if (data.empty()) {
        data = perUserDataDirectory(config(), error);
        if (data.empty()) {
            fail("no home directory to keep the settings in (" + error + "); pass --data DIR");
            return kRunNoDisplay;
        }
    }
    if (!FileUtils::createPrivateDirectories(data, error)) {
        if (!given.empty()) {
            fail("--data " + data + ": cannot create the directory (" + error + ")");
            return kRunUsage;
        }
        fail("cannot create the data directory (" + error + "); pass --data DIR");
        return kRunNoDisplay;
    }
    FileUtils::getInstance()->setWritablePath(data);
    FileUtils::removeStaleTemporaries(data, kProcessStart);
    return kRunOk;
}

int Runner::Session::setUpHeadless() {
    const RunOptions& o = options();
    const auto w = static_cast<float>(o.windowWidth), h = static_cast<float>(o.windowHeight);
    Director::getInstance()->setOpenGLView(
        GLView::createWithRect(config().windowTitle, Rect(0, 0, w, h)));
    // Nothing is drawn unless a capture or a screenshot asks for a frame.
    renderer_ = SdlRenderer::createSoftware(o.windowWidth, o.windowHeight);
    AudioEngine::getInstance()->setBackend(std::make_unique<NullAudioBackend>());
    return kRunOk;
}

int Runner::Session::setUpWindow() {
    const RunOptions& o = options();
    const std::string hint = "; run with --headless to play without a window";
#ifdef __linux__
    // Checked first so that SDL's probing of absent display servers prints nothing.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") &&
        !SDL_getenv("SDL_VIDEODRIVER")) {
        fail("no display to open a window on" + hint);
        return kRunNoDisplay;
    }
#endif
    if (!config().desktopId.empty()) {
        // The desktop matches the window to the program's menu entry (its icon in the dock and
        // the task switcher) by this class; someone who sets it themselves keeps theirs.
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", config().desktopId.c_str(), 0);
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", config().desktopId.c_str(), 0);
    }
    SDL_SetHint(SDL_HINT_APP_NAME, config().windowTitle.c_str());  // e.g. the mixer's label
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        fail(std::string("no display to open a window on (") + SDL_GetError() + ")" + hint);
        return kRunNoDisplay;
    }
    sdlStarted_ = true;
    // SDL falls back to drivers that draw nowhere when there is no display; only someone who
    // asks for one by name gets it.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        fail("no display to open a window on" + hint);
        return kRunNoDisplay;
    }
    const GLContextAttrs attrs = GLView::getGLContextAttrs();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencilBits);
    SdlInput::Handlers handlers;
    handlers.quit = [] { Director::getInstance()->end(); };
    handlers.background = [this] { background(); };
    handlers.foreground = [this] { foreground(); };
    std::string error;
    window_ = SdlWindow::create(config().windowTitle, o.windowWidth, o.windowHeight, o.fullscreen,
                                std::move(handlers), error);
    if (!window_) {
        fail("cannot open a window (" + error + ")" + hint);
        return kRunNoDisplay;
    }
    if (!config().windowIcon.empty()) {
        const std::string& icon = config().windowIcon;
        if (!window_->setIcon(FileUtils::getInstance()->fullPathForFilename(icon), error))
            logWarning("window icon %s: %s", icon.c_str(), error.c_str());
    }
    Director::getInstance()->setOpenGLView(window_);
    renderer_ = SdlRenderer::createForWindow(window_->sdlWindow(), o.renderer);
    if (!renderer_) {
        fail("cannot draw into the window" + hint);
        return kRunNoDisplay;
    }
    renderer_->decodeAhead(decodeWorkers(), kUploadBudgetMs);
    // For the terminal only: the debug log (and so every dump) holds the game's own lines.
    std::fprintf(stderr, "%s: window %dx%d, video %s, renderer %s (%s)\n",
                 config().programName.c_str(), o.windowWidth, o.windowHeight,
                 SDL_GetCurrentVideoDriver(), renderer_->driverName().c_str(),
                 renderer_->choiceReason().c_str());
    auto audio = std::make_unique<SdlAudioBackend>();
    SdlAudioBackend* device = audio.get();
    AudioEngine::getInstance()->setBackend(std::move(audio));
    if (AudioEngine::getInstance()->getBackend() == device)
        device->decodeAhead(effectFiles());
    UrlOpener::getInstance()->setHandler(openLinkOnDesktop);
    return kRunOk;
}

int Runner::Session::loopHeadless() {
    Director* director = Director::getInstance();
    const bool timed = !options().statsFile.empty();
    double cpuBefore = timed ? processCpuMs() : 0.0;
    for (;;) {
        if (!deliverScript())
            return failureStatus();
        if (reachedEnd(true))
            return kRunOk;
        const Uint64 start = timed ? SDL_GetPerformanceCounter() : 0;
        director->mainLoop(director->getAnimationInterval());
        FrameTiming timing;
        if (timed) {
            const double cpu = processCpuMs();
            timing = {millisecondsBetween(start, SDL_GetPerformanceCounter()), cpu - cpuBefore};
            cpuBefore = cpu;
        }
        frameDone(timing);
    }
}

int Runner::Session::loopWindow() {
    using Clock = std::chrono::steady_clock;
    Director* director = Director::getInstance();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(director->getAnimationInterval()));
    Clock::time_point deadline = Clock::now();
    Uint64 last = SDL_GetPerformanceCounter();
    double cpuBefore = processCpuMs();
    for (;;) {
        const Uint64 start = SDL_GetPerformanceCounter();
        window_->pollEvents();
        if (!deliverScript())
            return failureStatus();
        if (reachedEnd(false))
            return kRunOk;
        const double dt = std::min(static_cast<double>(start - last) / frequency, kMaxFrameSeconds);
        last = start;
        director->mainLoop(static_cast<float>(dt));
        const double wallMs = millisecondsBetween(start, SDL_GetPerformanceCounter());
        // Paced on a fixed schedule, so that the frames keep to the interval on average
        // whatever each one took. Vsync, where the driver has it, waits in the present and
        // leaves the schedule behind, so nothing is slept on top of it; after a stall the
        // schedule starts again from now instead of hurrying to catch up.
        deadline += interval;
        const Clock::time_point now = Clock::now();
        if (now > deadline + interval)
            deadline = now;
        else if (now < deadline)
            std::this_thread::sleep_until(deadline);
        const double cpu = processCpuMs();
        frameDone({wallMs, cpu - cpuBefore});
        cpuBefore = cpu;
    }
}

void Runner::Session::finish() {
    // The renderer goes right after the director lets go of it: it draws into the window,
    // which goes with the director.
    shutdown();
    renderer_.reset();
    if (sdlStarted_)
        SDL_Quit();
}

Runner::Runner(RunnerConfig config) : RunnerCore(std::move(config)) {}

Runner::~Runner() = default;

int Runner::run(int argc, char** argv, Application& app) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return run(args, app);
}

int Runner::run(const std::vector<std::string>& args, Application& app) {
#ifdef __GLIBC__
    // Pictures are decoded on worker threads and freed on the main one. With glibc's sliding
    // threshold, big blocks would soon come from the heap and stay resident after free; a
    // fixed threshold keeps every picture-sized block mapped on its own and given back.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    if (const auto status = parseArguments(args))
        return *status;
    Session session(*this, app);
    return session.run();
}

}  // namespace hearth
