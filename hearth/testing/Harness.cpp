/*
 * Drives the engine from a test: it sets up a fresh engine, advances it frame by frame, feeds it
 * touches and keys, and reads back scene, sound and log state. Frames run through step, which
 * calls mainLoop with a fixed kFrame; advance, tap and drag are built on it. Touch points come in
 * scene coordinates and are converted by toView, while the View variants take view coordinates.
 * Engine state lives in process-wide singletons that the constructor and destructor reset, so use
 * one harness at a time.
 */
#include "hearth/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <system_error>

#include "hearth/base/Assert.h"
#include "hearth/base/FileUtils.h"
#include "hearth/base/GameClock.h"
#include "hearth/base/Random.h"
#include "hearth/director/Director.h"
#include "hearth/director/EngineReset.h"
#include "hearth/director/GLView.h"
#include "hearth/director/TransitionScene.h"
#include "hearth/input/EventDispatcher.h"
#include "hearth/scene/NodeLookup.h"
#include "hearth/scene/Scene.h"
#include "hearth/services/AudioEngine.h"
#include "hearth/services/HostRegistry.h"
#include "hearth/services/UrlOpener.h"

namespace hearth::testing {

namespace fs = std::filesystem;

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
    resetEngineForTests();
    Log::setEchoToStderr(options_.echoLog);
    Random::seed(options_.seed);

    writableDir_ = options_.writableDir;
    if (writableDir_.empty()) {
        // mkdtemp fills in the X's in place, so it needs a writable string, and its result points
        // into that string; writableDir_ copies it before the string goes.
        std::string pattern = (fs::temp_directory_path() / "hearth-test-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        HEARTH_ASSERT(made != nullptr, "cannot create a temporary folder for the test");
        writableDir_ = made;
        ownsWritableDir_ = true;
    }
    FileUtils* files = FileUtils::getInstance();
    files->setSearchPaths(options_.searchPaths);
    files->setWritablePath(writableDir_);

    Director* d = Director::getInstance();
    GLView* view = GLView::createWithRect(
        "test", Rect(0, 0, options_.frameSize.width, options_.frameSize.height));
    // With a zero or negative width or height, no design resolution is set on the view.
    if (options_.designSize.width > 0 && options_.designSize.height > 0)
        view->setDesignResolutionSize(options_.designSize.width, options_.designSize.height,
                                      ResolutionPolicy::EXACT_FIT);
    d->setOpenGLView(view);
    d->setAnimationInterval(kFrame);
}

Harness::~Harness() {
    resetEngineForTests();
    Log::setEchoToStderr(true);
    // A folder given in the options is left alone. The error code overload keeps a failed removal
    // from throwing out of the destructor.
    if (ownsWritableDir_) {
        std::error_code ignored;
        fs::remove_all(writableDir_, ignored);
    }
}

Director& Harness::director() const {
    return *Director::getInstance();
}

void Harness::run(Scene* scene) {
    director().runWithScene(scene);
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i)
        director().mainLoop(kFrame);
}

void Harness::advance(double seconds) {
    // Rounded to the nearest frame, so a quotient of 29.9999 still gives 30 steps, and less than
    // half a frame gives none.
    step(static_cast<int>(std::lround(seconds / static_cast<double>(kFrame))));
}

double Harness::time() const {
    return GameClock::now();
}

std::uint64_t Harness::frames() const {
    return GameClock::frames();
}

Vec2 Harness::toView(Vec2 p) const {
    return director().convertToUI(p);
}

void Harness::press(Vec2 p, int id) {
    pressView(toView(p), id);
}

void Harness::move(Vec2 p, int id) {
    director().getEventDispatcher()->touchesMoved({id}, {toView(p)});
}

void Harness::release(Vec2 p, int id) {
    releaseView(toView(p), id);
}

void Harness::tap(Vec2 p, int id) {
    press(p, id);
    // This frame lets the engine run with the finger down; the one after the release lets it react
    // before the caller checks.
    step();
    release(p, id);
    step();
}

void Harness::drag(Vec2 from, Vec2 to, double seconds, int id) {
    press(from, id);
    // Even a zero duration makes one move. With four frames the finger goes to 0.25, 0.5, 0.75 and
    // 1 of the way, and one more frame runs before the release.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
    for (int i = 1; i <= frames; ++i) {
        step();
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        move(from + (to - from) * t, id);
    }
    step();
    release(to, id);
    step();
}

// ids and points pair up by index and go out in one event, with no frame run.
void Harness::pressMany(const std::vector<int>& ids, const std::vector<Vec2>& points) {
    std::vector<Vec2> view;
    for (const Vec2& p : points)
        view.push_back(toView(p));
    director().getEventDispatcher()->touchesBegan(ids, view);
}

void Harness::releaseMany(const std::vector<int>& ids, const std::vector<Vec2>& points) {
    std::vector<Vec2> view;
    for (const Vec2& p : points)
        view.push_back(toView(p));
    director().getEventDispatcher()->touchesEnded(ids, view);
}

void Harness::pressView(Vec2 p, int id) {
    director().getEventDispatcher()->touchesBegan({id}, {p});
}

void Harness::releaseView(Vec2 p, int id) {
    director().getEventDispatcher()->touchesEnded({id}, {p});
}

void Harness::moveView(Vec2 p, int id) {
    director().getEventDispatcher()->touchesMoved({id}, {p});
}

void Harness::tapView(Vec2 p, int id) {
    // Converted to scene coordinates because press converts back to the view.
    tap(director().convertToGL(p), id);
}

void Harness::dragView(Vec2 from, Vec2 to, double seconds, int id) {
    drag(director().convertToGL(from), director().convertToGL(to), seconds, id);
}

void Harness::keyPress(KeyCode key) {
    director().getEventDispatcher()->keyPressed(key);
}

void Harness::keyRelease(KeyCode key) {
    director().getEventDispatcher()->keyReleased(key);
}

// Unlike tap, runs no frame between press and release or after.
void Harness::key(KeyCode key) {
    keyPress(key);
    keyRelease(key);
}

Scene* Harness::scene() const {
    return director().getRunningScene();
}

Node* Harness::topLayer() const {
    Scene* s = scene();
    // During a transition the running scene is the transition itself, so look at the scene coming
    // in.
    if (auto* t = dynamic_cast<TransitionScene*>(s))
        s = t->getInScene();
    if (!s || s->getChildren().empty())
        return nullptr;
    return s->getChildren().front();
}

Node* Harness::find(const std::string& image) const {
    return scene() ? findTopmostVisibleNodeWithImage(scene(), image) : nullptr;
}

std::vector<Node*> Harness::findAll(const std::string& image) const {
    return scene() ? findAllNodesWithImage(scene(), image) : std::vector<Node*>{};
}

Vec2 Harness::centreOf(const Node* node) const {
    return worldCentre(*node, scene());
}

void Harness::tapImage(const std::string& image) {
    Node* n = find(image);
    // On failure ASSERT_NE returns from this method only; the calling test goes on, without a tap.
    ASSERT_NE(n, nullptr) << "no visible node shows " << image;
    tap(centreOf(n));
}

std::string Harness::sceneName() const {
    Node* top = topLayer();
    return top ? top->getTypeName() : std::string();
}

AudioEngine& Harness::audio() const {
    return *AudioEngine::getInstance();
}

HostRegistry& Harness::host() const {
    return *HostRegistry::getInstance();
}

UrlOpener& Harness::urls() const {
    return *UrlOpener::getInstance();
}

const std::vector<LogEntry>& Harness::log() const {
    return Log::entries();
}

bool Harness::logContains(const std::string& text) const {
    for (const LogEntry& e : Log::entries()) {
        if (e.line.find(text) != std::string::npos)
            return true;
    }
    return false;
}

std::vector<std::string> Harness::effectsPlayed(double since) const {
    std::vector<std::string> out;
    for (const AudioEffectRecord& e : audio().effects()) {
        // The small margin keeps an effect played at the very moment of since, despite rounding in
        // the times.
        if (e.time >= since - 1e-9)
            out.push_back(e.file);
    }
    return out;
}

int Harness::warnings() const {
    return Log::problemCount();
}

}  // namespace hearth::testing
