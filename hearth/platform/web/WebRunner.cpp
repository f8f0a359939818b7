/*
 * Runs an application in the page, from its arguments to its final dump. WebRunner::start() parses
 * the words and builds a Session, whose start() sets up files, view, renderer, audio, links and
 * input before asking the browser for frames. Each animation frame goes through frame(), which
 * times step(); step() delivers script input, checks for an end and otherwise advances the
 * director. At the end, end() stores the last dump in the runner, releases the session's parts
 * through finish() and reports the status. Timings and final dump live in the runner, so they stay
 * readable afterwards.
 */
#include "hearth/platform/web/WebRunner.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "hearth/base/FileUtils.h"
#include "hearth/base/GameClock.h"
#include "hearth/base/Log.h"
#include "hearth/director/Application.h"
#include "hearth/director/Director.h"
#include "hearth/platform/web/LocalSettingsStorage.h"
#include "hearth/platform/web/WebAudioBackend.h"
#include "hearth/platform/web/WebGlRenderer.h"
#include "hearth/platform/web/WebInput.h"
#include "hearth/platform/web/WebView.h"
#include "hearth/render/DrawList.h"
#include "hearth/runner/RunSession.h"
#include "hearth/services/AudioEngine.h"
#include "hearth/services/UrlOpener.h"
#include "hearth/services/UserDefault.h"

extern "C" {
// library_hearth_page.js
int hearth_page_open_url(const char* url);
}

namespace hearth {

namespace {

/// A longer frame (a stall, a tab that was hidden) counts as this much, so timers do not jump.
constexpr double kMaxFrameSeconds = 0.1;

/// Only links a browser tab or a mail program should get.
bool openLinkInTab(const std::string& url) {
    // rfind from position 0 is a prefix test: a scheme further along in the text does not count,
    // and case matters.
    const bool allowed = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 ||
                         url.rfind("mailto:", 0) == 0;
    return allowed && hearth_page_open_url(url.c_str()) != 0;
}

}  // namespace

class WebRunner::Session : public RunSession {
public:
    Session(WebRunner& runner, Application& app) : RunSession(runner, app), runner_(runner) {}
    ~Session() override { finish(); }

    int start();
    /// One animation frame, timed; false stops the loop.
    bool frame(double nowMs);

    // A script's X Y are pixels of the game's view wherever the canvas sits on the page.
    bool resolve(const ScriptTarget& target, Vec2& viewPoint) override {
        if (target.isImage())
            return RunSession::resolve(target, viewPoint);
        viewPoint = target.pixels;
        return true;
    }

private:
    bool step(double nowMs);
    int refuseDesktopOnly();
    void end(int status);
    void finish();

    WebRunner& runner_;
    WebView* view_ = nullptr;  // retained by the director
    std::unique_ptr<WebGlRenderer> renderer_;
    std::unique_ptr<WebInput> input_;
    double lastMs_ = -1.0;       ///< the last stepped frame's time (real-time steps)
    double lastFrameMs_ = -1.0;  ///< the last animation frame's time
    bool firstFrameReported_ = false;
    bool endOfRunWritten_ = false;
    bool frozen_ = false;  ///< --until reached: the clock stays
    bool finished_ = false;
};

// Reports the first desktop flag in use, in the order listed. A window size counts as given when
// it differs from 1024 by 768, so 800 by 600 is refused and 1024 by 768 passes.
int WebRunner::Session::refuseDesktopOnly() {
    const RunOptions& o = options();
    const char* flag = o.headless                                       ? "headless"
                       : o.fullscreen                                   ? "fullscreen"
                       : !o.assetsDir.empty()                           ? "assets"
                       : !o.dataDir.empty()                             ? "data"
                       : !o.logFile.empty()                             ? "log"
                       : o.windowWidth != 1024 || o.windowHeight != 768 ? "window"
                                                                        : nullptr;
    if (!flag)
        return kRunOk;
    fail(std::string("'") + flag + "' is for the desktop program; the page takes script, seed, " +
         "until, dump, screenshot and host");
    return kRunUsage;
}

int WebRunner::Session::start() {
    if (const int status = refuseDesktopOnly(); status != kRunOk)
        return status;
    if (const int status = prepare(); status != kRunOk)
        return status;
    FileUtils::getInstance()->setSearchPaths({runner_.paths_.assets});
    FileUtils::getInstance()->setWritablePath(runner_.paths_.data);
    UserDefault::getInstance()->setStorage(std::make_unique<LocalSettingsStorage>());

    app().initGLContextAttrs();  // before the view exists
    view_ = WebView::create(config().windowTitle, runner_.paths_.canvas, 1024, 768);
    // create() returns an autoreleased view; the director's hold on it keeps the bare pointer
    // valid.
    Director::getInstance()->setOpenGLView(view_);
    renderer_ = WebGlRenderer::create(*view_);
    if (!renderer_) {
        fail("this browser cannot draw the game (no WebGL)");
        return kRunNoDisplay;
    }
    AudioEngine::getInstance()->setBackend(std::make_unique<WebAudioBackend>());
    UrlOpener::getInstance()->setHandler(openLinkInTab);
    WebInput::Handlers handlers;
    handlers.background = [this] { background(); };
    handlers.foreground = [this] { foreground(); };
    input_ = std::make_unique<WebInput>(runner_.paths_.canvas, *view_, std::move(handlers));
    setRenderer(renderer_.get());
    if (const int status = launch(); status != kRunOk)
        return status;
    // Registers the loop and returns; the browser then calls the lambda with this same pointer
    // until frame() answers false.
    emscripten_request_animation_frame_loop(
        [](double nowMs, void* data) -> EM_BOOL {
            return static_cast<Session*>(data)->frame(nowMs) ? EM_TRUE : EM_FALSE;
        },
        this);
    return kRunOk;
}

bool WebRunner::Session::frame(double nowMs) {
    if (finished_)
        return false;
    const double startMs = emscripten_get_now();
    const bool go = step(nowMs);
    runner_.sample(emscripten_get_now() - startMs, lastMs_ >= 0.0 ? nowMs - lastFrameMs_ : 0.0);
    lastFrameMs_ = nowMs;
    return go;
}

// The order matters: script input goes in first so that the coming frame sees it, then the two
// ways to end are checked, and only then does the clock advance. Once frozen_ is set no more input
// is delivered, but the result stays true so that late pictures can still be drawn.
bool WebRunner::Session::step(double nowMs) {
    Director* director = Director::getInstance();
    const bool scripted = !options().scriptFile.empty();
    // As on the desktop, what the script has at the last moment is still delivered.
    if (!frozen_ && !deliverScript()) {
        end(failureStatus());  // a target nothing shows (3), or a file not written (4)
        return false;
    }
    if (director->isEnded()) {
        end(kRunOk);
        return false;
    }
    if (reachedEnd(false)) {
        frozen_ = true;
        // --until: the clock stays at that moment; the frame is drawn again only while a
        // picture of it was still decoding.
        if (!renderer_->lastFrameComplete()) {
            DrawList list;
            director->buildDrawList(list);
            renderer_->render(list, director->getWinSize());
        }
        // Waits for a whole frame; the flag keeps later frames, and end(), from writing a second
        // time.
        if (!endOfRunWritten_ && renderer_->lastFrameComplete()) {
            endOfRunWritten_ = true;
            writeEndOfRun();
        }
    } else {
        // The fixed interval serves scripted runs and the first frame, which has no earlier time
        // to measure from. Otherwise 16 ms between frames gives 0.016 s, a 3 s stall is cut to 0.1
        // s and a clock running backwards gives 0.
        double dt = director->getAnimationInterval();
        if (!scripted && lastMs_ >= 0.0)
            dt = std::clamp((nowMs - lastMs_) / 1000.0, 0.0, kMaxFrameSeconds);
        lastMs_ = nowMs;
        director->mainLoop(static_cast<float>(dt));
        frameDone();
    }
    if (!firstFrameReported_ && renderer_->framesDrawn() > 0) {
        firstFrameReported_ = true;
        if (runner_.firstFrame_)
            runner_.firstFrame_();
    }
    return true;
}

void WebRunner::Session::end(int status) {
    if (!endOfRunWritten_) {
        endOfRunWritten_ = true;
        writeEndOfRun();
    }
    // Taken before finish() releases the session's parts; dumpText() returns this stored text from
    // then on.
    runner_.finalDump_ = makeDump(runner_.gameDump()).dump();
    finish();
    if (runner_.end_)
        runner_.end_(status);
}

// Reached from end() and again from the destructor, which also covers a start() that failed
// halfway; finished_ makes the second call do nothing.
void WebRunner::Session::finish() {
    if (finished_)
        return;
    finished_ = true;
    // Input goes first, so no page event reaches a session that is half torn down.
    input_.reset();
    // The renderer goes right after the director lets go of it.
    shutdown();
    renderer_.reset();
}

WebRunner::WebRunner(RunnerConfig config, WebPaths paths)
    : RunnerCore(std::move(config)), paths_(std::move(paths)) {}

WebRunner::~WebRunner() = default;

int WebRunner::start(const std::vector<std::string>& args, Application& app) {
    // An empty answer lets the run go on. kRunOk here means there is nothing to run, so it becomes
    // kRunUsage: to the caller, kRunOk has to mean that frames are running.
    if (const auto status = parseArguments(args))
        return *status == kRunOk ? kRunUsage : *status;  // --help and --version end the page
    session_ = std::make_unique<Session>(*this, app);
    const int status = session_->start();
    if (status != kRunOk)
        session_.reset();
    return status;
}

// Both vectors grow together to 120 entries, then become rings sharing nextSample_: the 121st
// sample replaces entry 0, the 122nd entry 1.
void WebRunner::sample(double workMs, double intervalMs) {
    constexpr std::size_t kSamples = 120;
    if (workMs_.size() < kSamples) {
        workMs_.push_back(workMs);
        intervalMs_.push_back(intervalMs);
        return;
    }
    workMs_[nextSample_] = workMs;
    intervalMs_[nextSample_] = intervalMs;
    nextSample_ = (nextSample_ + 1) % kSamples;
}

WebRunner::FrameStats WebRunner::frameStats() const {
    FrameStats s;
    s.frames = workMs_.size();
    if (s.frames == 0)
        return s;
    // A copy is sorted because workMs_ must keep its ring order for sample() to overwrite the
    // oldest entry.
    std::vector<double> sorted = workMs_;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < s.frames; ++i) {
        s.meanWorkMs += workMs_[i] / static_cast<double>(s.frames);
        s.meanIntervalMs += intervalMs_[i] / static_cast<double>(s.frames);
    }
    // With 120 frames the index is 120 * 95 / 100 = 114, which leaves five slower frames above it;
    // with one frame it is 0.
    s.p95WorkMs = sorted[(s.frames * 95) / 100 < s.frames ? (s.frames * 95) / 100 : s.frames - 1];
    s.maxWorkMs = sorted.back();
    return s;
}

// Gives the stored text after an end, an empty string when there is no session, and a fresh dump
// while one runs.
std::string WebRunner::dumpText() const {
    if (!finalDump_.empty() || !session_)
        return finalDump_;
    return makeDump(gameDump()).dump();
}

}  // namespace hearth
