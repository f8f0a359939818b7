/*
 * Carries one program run from the command line to an exit status. Runner::run() parses and vets
 * the options, then hands over to a Session, which loads the script, picks directories, builds a
 * view, renderer and audio backend, launches the application and loops. Each loop pass delivers
 * due script events, tests for the end and then advances the director by one frame. Session is
 * also the sink the script player calls, so scripted touches, keys, dumps and screenshots act on
 * the same director singleton as the frames. Once setup has begun, finish() tears everything down
 * on success and failure alike.
 */
#include "hearth/platform/Runner.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "hearth/base/FileUtils.h"
#include "hearth/base/GameClock.h"
#include "hearth/base/Log.h"
#include "hearth/base/Random.h"
#include "hearth/director/Application.h"
#include "hearth/director/Director.h"
#include "hearth/director/EngineReset.h"
#include "hearth/director/GLView.h"
#include "hearth/input/EventDispatcher.h"
#include "hearth/platform/ScriptPlayer.h"
#include "hearth/platform/SdlAudioBackend.h"
#include "hearth/platform/SdlRenderer.h"
#include "hearth/platform/SdlWindow.h"
#include "hearth/render/DrawList.h"
#include "hearth/render/TextureCache.h"
#include "hearth/scene/NodeLookup.h"
#include "hearth/scene/Scene.h"
#include "hearth/services/AudioEngine.h"
#include "hearth/services/UrlOpener.h"
#include "hearth/services/UserDefault.h"

namespace hearth {

namespace fs = std::filesystem;

namespace {

// Slack for comparing the clock with --until: with --until 2, a clock at 1.999995 already counts
// as there, so rounding in summed frame times does not cost an extra frame.
constexpr double kTimeEpsilon = 1e-5;
/// A longer frame (a stall, a debugger) counts as this much, so timers do not jump.
constexpr double kMaxFrameSeconds = 0.1;

// "assets" becomes "assets/", and "assets/" stays as it is. An empty string is left empty, since
// adding a slash would turn it into the root directory.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/')
        dir.push_back('/');
    return dir;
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

/// One run: the platform objects it made, the script it plays, and the frame loops.
class Runner::Session : public ScriptSink {
public:
    Session(Runner& runner, Application& app) : runner_(runner), app_(app) {}

    int run();

    // ScriptSink
    bool resolve(const ScriptTarget& target, Vec2& viewPoint) override;
    void touchDown(int id, const Vec2& p) override { dispatcher()->touchesBegan({id}, {p}); }
    void touchMove(int id, const Vec2& p) override { dispatcher()->touchesMoved({id}, {p}); }
    void touchUp(int id, const Vec2& p) override { dispatcher()->touchesEnded({id}, {p}); }
    // Press and release go out back to back, so a scripted key is not held across frames.
    void key(int code) override {
        dispatcher()->keyPressed(static_cast<KeyCode>(code));
        dispatcher()->keyReleased(static_cast<KeyCode>(code));
    }
    // The same application calls that the window's background and foreground handlers make, so a
    // script can exercise them without a window.
    void background() override { app_.applicationDidEnterBackground(); }
    void foreground() override { app_.applicationWillEnterForeground(); }
    void quit() override { Director::getInstance()->end(); }
    void host(const std::string& entry, const std::optional<std::string>& argument) override;
    void dump(const std::string& file) override;
    void screenshot(const std::string& file) override;

private:
    static EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }
    const RunOptions& options() const { return runner_.options_; }
    void fail(const std::string& message) const {
        std::fprintf(stderr, "%s: %s\n", runner_.config_.programName.c_str(), message.c_str());
    }

    bool setUpDirectories();
    int setUpHeadless();
    int setUpWindow();
    /// Delivers what the script has due now; false when a target could not be found.
    bool deliverScript();
    bool reachedEnd() const;
    int loopHeadless();
    int loopWindow();
    void trimTexturesAfterSceneChange();
    void finish();

    Runner& runner_;
    Application& app_;
    // Empty when no script was given; deliverScript() and reachedEnd() then treat the script as
    // done.
    std::optional<ScriptPlayer> player_;
    std::unique_ptr<SdlRenderer> renderer_;
    SdlWindow* window_ = nullptr;  // retained by the director
    // Set only after SDL_Init succeeds in setUpWindow(), so that finish() calls SDL_Quit only to
    // match it.
    bool sdlStarted_ = false;
    // Compared by address only and not dereferenced, because the scene it points to may be gone by
    // then.
    const Scene* lastScene_ = nullptr;
    std::uint64_t framesRun_ = 0;
};

// The order matters. The log file opens first so later messages reach it, the seed is set before
// the application can draw random numbers, and the script is parsed before any window opens, so a
// malformed one ends the run early.
int Runner::Session::run() {
    const RunOptions& o = options();
    if (!o.logFile.empty() && !Log::setFile(o.logFile)) {
        fail("cannot write the log file " + o.logFile);
        return kRunUsage;
    }
    if (o.seed)
        Random::seed(*o.seed);
    if (!o.scriptFile.empty()) {
        ScriptError error;
        auto script = loadScript(o.scriptFile, error,
                                 [this](const std::string& n) { return runner_.hasHostEntry(n); });
        if (!script) {
            fail(error.describe());
            return kRunUsage;
        }
        player_.emplace(std::move(*script));
    }
    if (!setUpDirectories())
        return kRunUsage;

    // setUpWindow() reads these attributes back and passes them to SDL before it creates the
    // window.
    app_.initGLContextAttrs();  // before the view exists
    const int status = o.headless ? setUpHeadless() : setUpWindow();
    if (status != kRunOk) {
        finish();
        return status;
    }
    Director* director = Director::getInstance();
    director->setRenderer(renderer_.get());
    if (!app_.applicationDidFinishLaunching()) {
        fail("the application did not start");
        finish();
        return kRunNoDisplay;
    }
    const int result = o.headless ? loopHeadless() : loopWindow();

    // Both files are written before finish() dismantles the state they show. They are also written
    // when the loop stopped on a missing script target, which helps to see what was on screen.
    if (!o.dumpFile.empty())
        dump(o.dumpFile);
    if (!o.screenshotFile.empty())
        screenshot(o.screenshotFile);
    finish();
    return result;
}

// A directory named on the command line must work or the run ends as a usage error. The defaults
// are more lenient: with no assets directory found the run goes on with a warning.
bool Runner::Session::setUpDirectories() {
    const RunOptions& o = options();
    std::error_code ec;
    std::string assets;
    if (!o.assetsDir.empty()) {
        if (!fs::is_directory(o.assetsDir, ec)) {
            fail("--assets " + o.assetsDir + ": not a directory");
            return false;
        }
        assets = o.assetsDir;
    } else {
        std::vector<std::string> candidates;
        // SDL's base path ends with a separator, so "/opt/game/" gives "/opt/game/assets". The
        // string may be null and belongs to the caller, hence SDL_free. This candidate comes
        // before the configured ones, and the first that is a directory wins.
        if (char* base = SDL_GetBasePath()) {
            candidates.push_back(std::string(base) + "assets");
            SDL_free(base);
        }
        for (const auto& c : runner_.config_.assetCandidates)
            candidates.push_back(c);
        for (const auto& c : candidates) {
            if (fs::is_directory(c, ec)) {
                assets = c;
                break;
            }
        }
        if (assets.empty())
            logWarning("no assets directory found; pass --assets DIR");
    }
    if (!assets.empty())
        FileUtils::getInstance()->setSearchPaths({withSlash(assets)});

    std::string data = o.dataDir;
    if (data.empty()) {
        const RunnerConfig& c = runner_.config_;
        // SDL creates this directory itself. On null, `data` stays empty and the writable path is
        // left as it was.
        if (char* pref = SDL_GetPrefPath(c.organisation.c_str(), c.applicationName.c_str())) {
            data = pref;
            SDL_free(pref);
        }
    } else if (fs::create_directories(data, ec); !fs::is_directory(data, ec)) {
        // create_directories returns false for a directory that already exists, so its result is
        // ignored and the is_directory test decides.
        fail("--data " + data + ": cannot create the directory");
        return false;
    }
    if (!data.empty())
        FileUtils::getInstance()->setWritablePath(data);
    return true;
}

// Does not call SDL_Init, so sdlStarted_ stays false. It reports success without looking at
// renderer_, which is why screenshot() and the texture trimming test it for null.
int Runner::Session::setUpHeadless() {
    const RunOptions& o = options();
    const auto w = static_cast<float>(o.windowWidth), h = static_cast<float>(o.windowHeight);
    Director::getInstance()->setOpenGLView(
        GLView::createWithRect(runner_.config_.windowTitle, Rect(0, 0, w, h)));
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
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        fail(std::string("no display to open a window on (") + SDL_GetError() + ")" + hint);
        return kRunNoDisplay;
    }
    sdlStarted_ = true;
    // SDL falls back to drivers that draw nowhere when there is no display; only someone who
    // asks for one by name gets it.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // A driver that draws nowhere passes only if the environment variable names exactly it:
    // "dummy" chosen with SDL_VIDEODRIVER=dummy goes on, "offscreen" chosen with the variable
    // unset ends the run.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        fail("no display to open a window on" + hint);
        return kRunNoDisplay;
    }
    // SDL applies GL attributes when a window is created, so they must be set before
    // SdlWindow::create.
    const GLContextAttrs attrs = GLView::getGLContextAttrs();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencilBits);
    // The handlers capture this Session, which is alive until finish() has let the window go.
    // Quitting only ends the director; the loop notices in reachedEnd() and leaves by the normal
    // path.
    SdlInput::Handlers handlers;
    handlers.quit = [] { Director::getInstance()->end(); };
    handlers.background = [this] { app_.applicationDidEnterBackground(); };
    handlers.foreground = [this] { app_.applicationWillEnterForeground(); };
    std::string error;
    window_ = SdlWindow::create(runner_.config_.windowTitle, o.windowWidth, o.windowHeight,
                                o.fullscreen, std::move(handlers), error);
    if (!window_) {
        fail("cannot open a window (" + error + ")" + hint);
        return kRunNoDisplay;
    }
    Director::getInstance()->setOpenGLView(window_);
    renderer_ = SdlRenderer::createForWindow(window_->sdlWindow());
    if (!renderer_) {
        fail("cannot draw into the window" + hint);
        return kRunNoDisplay;
    }
    // For the terminal only: the debug log (and so every dump) holds the game's own lines.
    std::fprintf(stderr, "%s: window %dx%d, video %s, renderer %s\n",
                 runner_.config_.programName.c_str(), o.windowWidth, o.windowHeight,
                 SDL_GetCurrentVideoDriver(), renderer_->driverName().c_str());
    AudioEngine::getInstance()->setBackend(std::make_unique<SdlAudioBackend>());
    UrlOpener::getInstance()->setHandler(openLinkOnDesktop);
    return kRunOk;
}

bool Runner::Session::deliverScript() {
    if (!player_ || player_->deliver(GameClock::now(), *this))
        return true;
    // A pixel target always resolves, so when the event's first target is in pixels, the image
    // that was not found must be the end of a drag.
    const ScriptEvent* ev = player_->failedEvent();
    fail(player_->script().fileName + ":" + std::to_string(ev->line) + ": no visible node shows " +
         (ev->target.isImage() ? ev->target.image : ev->dragEnd.image));
    return false;
}

// An ended director wins over everything. With --until, the clock alone decides after that, so a
// headless run continues past its last script event. A window run without --until lasts until the
// director ends.
bool Runner::Session::reachedEnd() const {
    if (Director::getInstance()->isEnded())
        return true;
    if (options().until)
        return GameClock::now() >= *options().until - kTimeEpsilon;
    // Without --until a headless run ends with its script (after at least one frame).
    return options().headless && framesRun_ > 0 && (!player_ || player_->finished());
}

int Runner::Session::loopHeadless() {
    Director* director = Director::getInstance();
    for (;;) {
        // Events go out before the end test, so those due at the final moment are still delivered,
        // and a scripted quit stops the loop without another frame.
        if (!deliverScript())
            return kRunNoTarget;
        if (reachedEnd())
            return kRunOk;
        // Every frame gets the nominal interval instead of measured time, so the step does not
        // depend on how fast the machine is, and the loop runs without waiting.
        director->mainLoop(director->getAnimationInterval());
        ++framesRun_;
        trimTexturesAfterSceneChange();
    }
}

int Runner::Session::loopWindow() {
    Director* director = Director::getInstance();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    for (;;) {
        window_->pollEvents();
        if (!deliverScript())
            return kRunNoTarget;
        if (reachedEnd())
            return kRunOk;
        const Uint64 start = SDL_GetPerformanceCounter();
        // Counter ticks divided by ticks per second give seconds. After a stall of 2.5 s the frame
        // still advances by only 0.1 s.
        const double dt = std::min((start - last) / frequency, kMaxFrameSeconds);
        last = start;
        director->mainLoop(static_cast<float>(dt));
        ++framesRun_;
        trimTexturesAfterSceneChange();
        // Vsync usually did the waiting already; without it, sleep out the interval.
        const double spent = (SDL_GetPerformanceCounter() - start) / frequency;
        // With an interval of 1/60 s and 4 ms spent, 12.7 ms are left and the delay is 11 ms.
        // SDL_Delay may oversleep, so it aims about a millisecond short, and 2 ms or less is not
        // slept at all.
        const double left = director->getAnimationInterval() - spent;
        if (left > 0.002)
            SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
    }
}

// Runs after each frame but does its work once per scene. During a transition it returns before
// updating lastScene_, so the trim happens on the first frame after the transition, when the
// outgoing scene's textures are no longer needed.
void Runner::Session::trimTexturesAfterSceneChange() {
    Director* director = Director::getInstance();
    const Scene* scene = director->getRunningScene();
    if (scene == lastScene_ || director->isInTransition() || !renderer_)
        return;
    lastScene_ = scene;
    // Keep what the new scene draws now and every image its nodes name (hidden ones too).
    std::set<std::string> inUse;
    DrawList list;
    director->buildDrawList(list);
    for (const DrawQuad& q : list.quads) {
        if (q.texturePath)
            inUse.insert(*q.texturePath);
    }
    // An explicit stack visits the whole tree. The draw list alone would miss hidden nodes, whose
    // textures would be dropped and then needed again when they appear.
    std::vector<const Node*> stack;
    if (scene)
        stack.push_back(scene);
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        if (!n->getImageFile().empty()) {
            // Turns the node's file name into the texture's path, the key the set holds. An image
            // that gives no texture is skipped.
            if (const Texture2D* t = TextureCache::getInstance()->addImage(n->getImageFile())) {
                inUse.insert(t->path);
            }
        }
        for (const Node* c : n->getChildren())
            stack.push_back(c);
    }
    renderer_->trimTextures(inUse);
}

// Pixel targets only need converting from window to view coordinates. Images are looked up when
// the event is delivered, in the incoming scene during a transition, and false makes
// deliverScript() end the run.
bool Runner::Session::resolve(const ScriptTarget& target, Vec2& viewPoint) {
    Director* director = Director::getInstance();
    if (!target.isImage()) {
        viewPoint = director->getOpenGLView()->windowToView(target.pixels);
        return true;
    }
    Scene* scene = sceneOfInterest();
    Node* node = findTopmostVisibleNodeWithImage(scene, target.image);
    if (!node)
        return false;
    viewPoint = director->convertToUI(worldCentre(*node, scene));
    return true;
}

// Names were already checked when the script was loaded. Should one be missing here, the error is
// logged and the run continues.
void Runner::Session::host(const std::string& entry, const std::optional<std::string>& argument) {
    auto it = runner_.hostEntries_.find(entry);
    if (it == runner_.hostEntries_.end()) {
        Log::write(LogLevel::Error, "script: no host entry " + entry);
        return;
    }
    it->second(argument.value_or(""));
}

// The write result is ignored, so a failed dump does not change the exit status.
void Runner::Session::dump(const std::string& file) {
    writeJsonFile(file, makeDump(runner_.gameDump_));
}

void Runner::Session::screenshot(const std::string& file) {
    if (!renderer_) {
        logWarning("no renderer for the screenshot %s", file.c_str());
        return;
    }
    // Draws a fresh frame from the current state instead of reusing the last one, which also makes
    // it work in a headless run where frames are not otherwise drawn.
    DrawList list;
    Director* director = Director::getInstance();
    director->buildDrawList(list);
    renderer_->render(list, director->getWinSize());
    std::error_code ec;
    // A bare name such as "shot.png" has an empty parent path, so there is no directory to create.
    if (const fs::path parent = fs::path(file).parent_path(); !parent.empty()) {
        fs::create_directories(parent, ec);
    }
    renderer_->saveLastFrame(file);
}

void Runner::Session::finish() {
    // The renderer goes first: it draws into the window, which goes with the director.
    Director* director = Director::getInstance();
    // The director must drop its pointer before the renderer is destroyed. Settings are flushed
    // before shutdownEngine(), and SDL_Quit comes last, once everything built on SDL has been
    // released.
    director->setRenderer(nullptr);
    renderer_.reset();
    if (!director->isEnded())
        director->end();
    AudioEngine::getInstance()->end();
    UserDefault::getInstance()->flush();
    Log::setFile("");
    shutdownEngine();
    if (sdlStarted_)
        SDL_Quit();
}

Runner::Runner(RunnerConfig config) : config_(std::move(config)) {}

Runner::~Runner() = default;

// Registering a name again replaces the earlier entry.
void Runner::registerHostEntry(const std::string& name, HostEntry entry) {
    hostEntries_[name] = std::move(entry);
}

int Runner::run(int argc, char** argv, Application& app) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return run(args, app);
}

int Runner::run(const std::vector<std::string>& args, Application& app) {
    // Starts from defaults so that nothing carries over from an earlier call.
    options_ = RunOptions{};
    std::string error;
    if (!parseCommandLine(args, options_, error)) {
        std::fprintf(stderr, "%s: %s\n%s\n", config_.programName.c_str(), error.c_str(),
                     usageLine(config_.programName).c_str());
        return kRunUsage;
    }
    // Help and version answer before the options hook and the session, so they work without a
    // display, and even with --host options the program would refuse.
    if (options_.help) {
        std::fputs(helpText(config_.programName).c_str(), stdout);
        return kRunOk;
    }
    if (options_.version) {
        std::printf("%s %s\n", config_.programName.c_str(), config_.version.c_str());
        return kRunOk;
    }
    bool accepted = true;
    if (optionsHook_) {
        accepted = optionsHook_(options_, error);
    } else if (!options_.hostOptions.empty()) {
        accepted = false;
        error = "this program takes no --host options";
    }
    if (!accepted) {
        std::fprintf(stderr, "%s: %s\n%s\n", config_.programName.c_str(), error.c_str(),
                     usageLine(config_.programName).c_str());
        return kRunUsage;
    }
    Session session(*this, app);
    return session.run();
}

}  // namespace hearth
