/*
 * Carries a run from its options to its exit status, while the platform's loop decides when each
 * step happens. The expected order is prepare, launch, then deliverScript and frameDone around
 * each frame until reachedEnd or a failure, then writeEndOfRun and shutdown. The script player
 * calls back into this object to find targets, send input and write files. Those callbacks report
 * trouble through failure_, which deliverScript turns into a stop and stopped() shows to the
 * player.
 */
#include "hearth/runner/RunSession.h"

#include <filesystem>
#include <set>
#include <vector>

#include "hearth/base/GameClock.h"
#include "hearth/base/Log.h"
#include "hearth/base/Random.h"
#include "hearth/director/Application.h"
#include "hearth/director/Director.h"
#include "hearth/director/EngineReset.h"
#include "hearth/director/GLView.h"
#include "hearth/input/EventDispatcher.h"
#include "hearth/render/DrawList.h"
#include "hearth/render/FrameFile.h"
#include "hearth/render/Renderer.h"
#include "hearth/render/TextureCache.h"
#include "hearth/runner/Dump.h"
#include "hearth/scene/NodeLookup.h"
#include "hearth/scene/Scene.h"
#include "hearth/services/AudioEngine.h"
#include "hearth/services/UserDefault.h"

namespace hearth {

namespace fs = std::filesystem;

namespace {
// Game time is a sum of frame steps and may fall just short of a round value. With an end at 5
// seconds, a clock at 4.999995 already counts as there.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

int RunSession::prepare() {
    const RunOptions& o = options();
    // The log file comes first, so that log lines from the later steps can reach it.
    if (!o.logFile.empty() && !Log::setFile(o.logFile)) {
        fail("cannot write the log file " + o.logFile);
        return kRunUsage;
    }
    if (o.seed)
        Random::seed(*o.seed);
    if (!o.scriptFile.empty()) {
        ScriptError error;
        // Host entry names are checked while the script is read, so an unknown one ends the run
        // before launch, not in the middle of it.
        auto script = loadScript(o.scriptFile, error,
                                 [this](const std::string& n) { return runner_.hasHostEntry(n); });
        if (!script) {
            fail(error.describe());
            return kRunUsage;
        }
        player_.emplace(std::move(*script));
    }
    if (!o.statsFile.empty() && !stats_.open(o.statsFile)) {
        fail("cannot write the stats file " + o.statsFile);
        return kRunUsage;
    }
    return kRunOk;
}

int RunSession::launch() {
    Director::getInstance()->setRenderer(renderer_);
    if (!app_.applicationDidFinishLaunching()) {
        fail("the application did not start");
        return kRunNoDisplay;
    }
    return kRunOk;
}

bool RunSession::deliverScript() {
    // A failure is final: once one is recorded, nothing more is delivered.
    if (failure_ != kRunOk)
        return false;
    // Even a delivery that went through is checked again, because a dump or screenshot line in it
    // may have set failure_.
    if (!player_ || player_->deliver(GameClock::now(), *this))
        return failure_ == kRunOk;
    // A failed event here means a target image was not found. Otherwise the cause has already been
    // printed and recorded by writeFailed. A drag that starts at pixels can only be missing its
    // end, hence the choice of name.
    if (const ScriptEvent* ev = player_->failedEvent()) {
        fail(player_->script().fileName + ":" + std::to_string(ev->line) +
             ": no visible node shows " +
             (ev->target.isImage() ? ev->target.image : ev->dragEnd.image));
        failure_ = kRunNoTarget;
    }
    return false;
}

bool RunSession::reachedEnd(bool endsWithScript) const {
    if (Director::getInstance()->isEnded())
        return true;
    // A set end time takes precedence over the script: the run goes on after the last event, or
    // stops before it, until that time.
    if (options().until)
        return GameClock::now() >= *options().until - kTimeEpsilon;
    // At least one frame is required, so a run without a script does not end before anything is
    // drawn.
    return endsWithScript && framesRun_ > 0 && (!player_ || player_->finished());
}

void RunSession::frameDone(const FrameTiming& timing) {
    ++framesRun_;
    if (stats_.isOpen()) {
        const nlohmann::ordered_json scene = runningSceneName();
        stats_.write(GameClock::frames(), GameClock::now(),
                     scene.is_string() ? scene.get<std::string>() : std::string(), timing,
                     renderer_ ? renderer_->lastFrameLoads() : FrameLoads{});
    }
    trimTexturesAfterSceneChange();
}

void RunSession::trimTexturesAfterSceneChange() {
    Director* director = Director::getInstance();
    const Scene* scene = director->getRunningScene();
    // During a transition lastScene_ stays as it was, so the trim happens on the first frame after
    // the transition is over, and then once for that scene. Trimming earlier could drop textures
    // the outgoing scene still draws.
    if (scene == lastScene_ || director->isInTransition() || !renderer_)
        return;
    lastScene_ = scene;
    // Keep what the new scene draws now, every image its nodes name (hidden ones too) and
    // what was prefetched for the scene after it.
    std::set<std::string> inUse = TextureCache::getInstance()->takePrefetchedPaths();
    DrawList list;
    director->buildDrawList(list);
    for (const DrawQuad& q : list.quads) {
        if (q.texturePath)
            inUse.insert(*q.texturePath);
    }
    if (scene) {
        for (const std::string& file : imageFilesIn(*scene)) {
            // The set holds texture paths while nodes hold file names, so each name is turned into
            // its texture's path. Images that give no texture are passed over.
            if (const Texture2D* t = TextureCache::getInstance()->addImage(file))
                inUse.insert(t->path);
        }
    }
    renderer_->trimTextures(inUse);
}

int RunSession::writeEndOfRun() {
    // The earlier failure is set aside so that the returned status speaks only of these files. If
    // a target was missing (3) and the dump then fails, this returns 4 while failureStatus() still
    // says 3. Without an earlier failure, a write failure stays recorded.
    const int before = failure_;
    failure_ = kRunOk;
    if (!options().dumpFile.empty())
        dump(options().dumpFile);
    if (!options().screenshotFile.empty())
        screenshot(options().screenshotFile);
    const int status = failure_;
    if (before != kRunOk)
        failure_ = before;
    return status;
}

void RunSession::writeFailed(const std::string& what) {
    fail("cannot write " + what);
    // The first failure keeps its status; later ones are only printed.
    if (failure_ == kRunOk)
        failure_ = kRunWriteFailed;
}

void RunSession::shutdown() {
    Director* director = Director::getInstance();
    // The director lets go of the renderer before anything else is torn down, and the engine
    // itself goes last because the steps before it still use its singletons.
    director->setRenderer(nullptr);
    renderer_ = nullptr;
    if (!director->isEnded())
        director->end();
    AudioEngine::getInstance()->end();
    UserDefault::getInstance()->flush();
    stats_.close();
    Log::setFile("");
    shutdownEngine();
}

EventDispatcher* RunSession::dispatcher() {
    return Director::getInstance()->getEventDispatcher();
}

bool RunSession::resolve(const ScriptTarget& target, Vec2& viewPoint) {
    Director* director = Director::getInstance();
    if (!target.isImage()) {
        // Pixels are window coordinates and need only the view's mapping; an image target goes
        // from world to UI coordinates instead. Both end up in the space the dispatcher receives.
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

void RunSession::touchDown(int id, const Vec2& p) {
    dispatcher()->touchesBegan({id}, {p});
}
void RunSession::touchMove(int id, const Vec2& p) {
    dispatcher()->touchesMoved({id}, {p});
}
void RunSession::touchUp(int id, const Vec2& p) {
    dispatcher()->touchesEnded({id}, {p});
}

void RunSession::key(int code) {
    // A script key is a whole stroke: press and release are sent in the same call, with no frame
    // in between.
    dispatcher()->keyPressed(static_cast<KeyCode>(code));
    dispatcher()->keyReleased(static_cast<KeyCode>(code));
}

void RunSession::background() {
    app_.applicationDidEnterBackground();
}
void RunSession::foreground() {
    app_.applicationWillEnterForeground();
}
void RunSession::quit() {
    Director::getInstance()->end();
}

void RunSession::host(const std::string& entry, const std::optional<std::string>& argument) {
    runner_.callHostEntry(entry, argument.value_or(""));
}

void RunSession::dump(const std::string& file) {
    if (!writeJsonFile(file, makeDump(runner_.gameDump())))
        writeFailed("the dump " + file);
}

void RunSession::screenshot(const std::string& file) {
    if (!renderer_) {
        writeFailed("the screenshot " + file + " (nothing draws frames)");
        return;
    }
    DrawList list;
    Director* director = Director::getInstance();
    director->buildDrawList(list);
    // The renderer is told of the read-back before it draws, and the current scene is then drawn
    // anew for the picture.
    renderer_->willReadBack();
    renderer_->render(list, director->getWinSize());
    std::error_code ec;
    if (const fs::path parent = fs::path(file).parent_path(); !parent.empty()) {
        fs::create_directories(parent, ec);
    }
    if (!saveFrameFile(*renderer_, file, PngCompression::Fast))
        writeFailed("the screenshot " + file);
}

}  // namespace hearth
