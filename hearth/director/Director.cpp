/*
 * Drives the frame loop, holds the running scene and carries out scene switches. replaceScene()
 * only parks its request; mainLoop() takes it up after stepping a transition and before the
 * scheduled updates and drawing. While a transition runs, it is itself the running scene and event
 * dispatch is switched off, until finishTransition() puts the incoming scene in its place. end()
 * and captureScreen() also leave requests that the loop serves later in the frame. The autorelease
 * pool is drained last, once the frame's other work is done.
 */
#include "hearth/director/Director.h"

#include <utility>

#include <climits>
#include <vector>

#include "hearth/base/Assert.h"
#include "hearth/base/AutoreleasePool.h"
#include "hearth/base/FileUtils.h"
#include "hearth/base/GameClock.h"
#include "hearth/base/RefPtr.h"
#include "hearth/director/GLView.h"
#include "hearth/director/TransitionScene.h"
#include "hearth/input/EventDispatcher.h"
#include "hearth/render/DrawList.h"
#include "hearth/render/FrameFile.h"
#include "hearth/render/Renderer.h"
#include "hearth/scene/Scene.h"
#include "hearth/time/ActionManager.h"
#include "hearth/time/Scheduler.h"

namespace hearth {

namespace {
Director* gInstance = nullptr;
constexpr Size kDefaultDesignSize{1024.0f, 768.0f};
}  // namespace

struct Director::Impl {
    RefPtr<Scene> running;
    RefPtr<Scene> pending;
    RefPtr<GLView> view;
    struct Capture {
        CaptureCallback callback;
        std::string path;
    };
    std::vector<Capture> captures;
    DrawList drawList;  // reused from frame to frame
    bool inMainLoop = false;
    bool purgePending = false;

    // Derived from the running scene, so there is no separate flag to keep in step. Null when
    // nothing is running.
    TransitionScene* transition() const { return dynamic_cast<TransitionScene*>(running.get()); }
};

Director* Director::getInstance() {
    if (!gInstance)
        gInstance = new Director();
    return gInstance;
}

void Director::destroyInstance() {
    // Without this check, the getInstance() below would build a Director just to destroy it. With
    // objects still pooled one is built on purpose, so their destructors find the managers.
    if (!gInstance && AutoreleasePool::size() == 0)
        return;
    // Objects created but never attached die now, while the managers they detach from exist.
    getInstance()->purge();
    AutoreleasePool::drain();
    // Unpublish first: nodes that die while the managers are torn down (an action holding the
    // last reference) must not reach back into them.
    Director* dying = std::exchange(gInstance, nullptr);
    delete dying;
}

// Never creates one, so code that may run during teardown can test for null; destroyInstance()
// clears the pointer before deleting.
Director* Director::peekInstance() {
    return gInstance;
}

Director::Director()
    : impl_(std::make_unique<Impl>()),
      scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {
    ActionManager* actions = actionManager_.get();
    scheduler_->scheduleUpdate([actions](float dt) { actions->update(dt); }, actions, INT_MIN,
                               false);
}

Director::~Director() = default;

void Director::runWithScene(Scene* scene) {
    HEARTH_ASSERT(scene, "runWithScene needs a scene");
    HEARTH_ASSERT(!impl_->running, "a scene is already running; use replaceScene");
    impl_->pending = scene;
    // Applied at once, so the scene has entered by the time this returns, unlike with
    // replaceScene().
    applyPendingScene();
}

void Director::replaceScene(Scene* scene) {
    HEARTH_ASSERT(scene, "replaceScene needs a scene");
    // A superseded request's scene loses its last owner here and never enters.
    impl_->pending = scene;
}

Scene* Director::getRunningScene() const {
    return impl_->running.get();
}

bool Director::isInTransition() const {
    return impl_->transition() != nullptr;
}

void Director::applyPendingScene() {
    if (!impl_->pending)
        return;
    // Moving the request out first leaves the slot empty, so a replaceScene() call made inside the
    // enter and exit hooks below is kept for the next frame.
    RefPtr<Scene> next = std::move(impl_->pending);
    // A switch asked for during a transition cuts that transition short.
    if (impl_->transition())
        finishTransition();
    // Checked after the transition was cut short: if that transition was bringing in B, asking for
    // B now fails here, because B is already running.
    HEARTH_ASSERT(next != impl_->running, "replacing a scene with itself");

    if (auto* transition = dynamic_cast<TransitionScene*>(next.get())) {
        // Keeps the outgoing scene alive once running no longer holds it. It isn't exited here but
        // handed to the transition, and is null if nothing ran before.
        RefPtr<Scene> out = impl_->running;
        impl_->running = next;
        eventDispatcher_->setEnabled(false);
        transition->start(out.get());
        return;
    }
    if (RefPtr<Scene> old = impl_->running) {
        // The old scene exits and cleans up completely before the new one enters, and
        // getRunningScene() still returns it during these calls.
        old->onExit();
        old->cleanup();
    }
    impl_->running = next;
    next->onEnter();
    // With no transition to wait for, this follows at once, so a scene can rely on the hook either
    // way.
    next->onEnterTransitionDidFinish();
}

// The running scene must be a transition; callers check this first. The incoming scene takes over
// before the transition exits, so isInTransition() is already false in the transition's exit
// hooks.
void Director::finishTransition() {
    RefPtr<Scene> keep = impl_->running;  // the transition must outlive its own exit
    TransitionScene* transition = impl_->transition();
    transition->finish();
    impl_->running = transition->getInScene();
    transition->onExit();
    transition->cleanup();
    eventDispatcher_->setEnabled(true);
}

Size Director::getWinSize() const {
    // Without a view, or with a design size not yet set, the default size keeps layout and
    // coordinate conversion usable.
    if (impl_->view) {
        const Size& design = impl_->view->getDesignResolutionSize();
        if (design.width > 0 && design.height > 0)
            return design;
    }
    return kDefaultDesignSize;
}

Size Director::getVisibleSize() const {
    return getWinSize();
}

Vec2 Director::convertToGL(const Vec2& viewPoint) const {
    // Flips the y axis: at a height of 768, y = 100 becomes 668. convertToUI() uses the same
    // formula, so each undoes the other.
    return {viewPoint.x, getWinSize().height - viewPoint.y};
}

Vec2 Director::convertToUI(const Vec2& glPoint) const {
    return {glPoint.x, getWinSize().height - glPoint.y};
}

void Director::setAnimationInterval(float seconds) {
    HEARTH_ASSERT(seconds > 0.0f, "the animation interval must be positive");
    animationInterval_ = seconds;
}

void Director::stopAnimation() {
    // The loop keeps advancing game time and running posted functions while stopped; only
    // transitions, scene switches, updates and drawing pause.
    stopped_ = true;
}

void Director::startAnimation() {
    stopped_ = false;
}

void Director::end() {
    ended_ = true;
    // The caller may be a callback of the running scene (a key or touch handler, a timer):
    // tear down at the end of this frame, or in the next one when called between frames.
    impl_->purgePending = true;
}

void Director::purge() {
    impl_->purgePending = false;
    // The parked scene is dropped without ever entering, and waiting captures are dropped without
    // their callbacks being called.
    impl_->pending.reset();
    impl_->captures.clear();
    // Settles a transition first, so that its incoming scene is the one that exits below.
    if (impl_->transition())
        finishTransition();
    if (RefPtr<Scene> old = std::move(impl_->running)) {
        old->onExit();
        old->cleanup();
    }
    if (impl_->view)
        impl_->view->end();
}

void Director::setOpenGLView(GLView* view) {
    impl_->view = view;
}

GLView* Director::getOpenGLView() const {
    return impl_->view.get();
}

void Director::setRenderer(Renderer* renderer) {
    // Null is accepted: frames are then not drawn, and captures report failure.
    renderer_ = renderer;
}

void Director::mainLoop(float dt) {
    GameClock::advance(dt);
    // Runs before the stopped check, so a posted function can call startAnimation() and have it
    // count in this same frame.
    scheduler_->runFunctionsInMainThread();
    if (stopped_ || ended_) {
        if (impl_->purgePending)
            purge();
        AutoreleasePool::drain();
        return;
    }
    impl_->inMainLoop = true;
    if (TransitionScene* transition = impl_->transition()) {
        transition->step(dt);
        if (transition->isDone())
            finishTransition();
    }
    // Comes before the update, so a new scene gets its first update and its first drawing in the
    // frame it enters.
    applyPendingScene();
    scheduler_->update(dt);
    drawAndCapture();
    impl_->inMainLoop = false;
    if (impl_->purgePending)
        purge();
    AutoreleasePool::drain();
}

void Director::drawAndCapture() {
    const bool captures = !impl_->captures.empty();
    // An idle frame isn't drawn again unless the renderer wants every frame, a redraw was
    // requested or a capture is waiting.
    const bool draw = renderer_ && (renderer_->wantsEveryFrame() || drawRequested_ || captures);
    if (draw) {
        // The renderer has to be told before it renders that the frame will be read back.
        if (captures)
            renderer_->willReadBack();
        impl_->drawList.clear();
        buildDrawList(impl_->drawList);
        renderer_->render(impl_->drawList, getWinSize());
        drawRequested_ = false;
    }
    if (!captures)
        return;
    // Callbacks may ask for another capture: that one waits for the next frame.
    std::vector<Impl::Capture> done;
    done.swap(impl_->captures);
    std::vector<bool> saved;
    // All files are saved before the first callback runs, so a callback can't disturb another
    // capture's picture. Testing draw first means a null renderer is never dereferenced.
    for (const auto& c : done)
        saved.push_back(draw && saveFrameFile(*renderer_, c.path, PngCompression::Small));
    for (std::size_t i = 0; i < done.size(); ++i) {
        if (done[i].callback)
            done[i].callback(saved[i], done[i].path);
    }
}

void Director::buildDrawList(DrawList& out) const {
    if (impl_->running)
        impl_->running->visit(out, AffineTransform::identity(), 1.0f);
}

void Director::captureScreen(CaptureCallback callback, const std::string& fileName) {
    // The full path is fixed at the time of the request, so a later change of the writable
    // directory doesn't move this capture.
    impl_->captures.push_back(
        {std::move(callback), FileUtils::getInstance()->getWritablePath() + fileName});
    requestDraw();
}

double Director::getTotalTime() const {
    return GameClock::now();
}

std::uint64_t Director::getTotalFrames() const {
    return GameClock::frames();
}

namespace utils {
void captureScreen(CaptureCallback callback, const std::string& fileName) {
    Director::getInstance()->captureScreen(std::move(callback), fileName);
}
}  // namespace utils

}  // namespace hearth
