/// The frame loop's owner: the running scene and scene replacement, the scheduler, action
/// manager and event dispatcher, the view and renderer it draws through, and screen capture.
/// A process-wide singleton; time advances only through mainLoop(dt).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "hearth/math/Size.h"
#include "hearth/math/Vec2.h"

namespace hearth {

class ActionManager;
class DrawList;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;

using CaptureCallback = std::function<void(bool succeeded, const std::string& fullPath)>;

class Director {
public:
    static Director* getInstance();
    /// Tears everything down (scenes, scheduler, actions, listeners); tests start afresh.
    static void destroyInstance();
    /// The director if one exists (null while it is being destroyed); never creates one.
    static Director* peekInstance();

    /// Runs the first scene at once (it enters before this returns).
    void runWithScene(Scene* scene);
    /// The switch happens at the start of the next frame; a later request in the same frame
    /// supersedes an earlier one, whose scene is released without ever entering.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const;
    /// True while a transition scene is running (the dispatcher then delivers nothing).
    bool isInTransition() const;

    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const { return {}; }
    /// View (design units, y down) to GL (y up).
    Vec2 convertToGL(const Vec2& viewPoint) const;
    Vec2 convertToUI(const Vec2& glPoint) const;

    void setAnimationInterval(float seconds);
    float getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void setContentScaleFactor(float f) { contentScaleFactor_ = f; }
    float getContentScaleFactor() const { return contentScaleFactor_; }

    /// While stopped, frames run no scene switch, timer, action or drawing.
    void stopAnimation();
    void startAnimation();
    bool isAnimationStopped() const { return stopped_; }
    /// Ends the run: the platform loop leaves after this frame, at whose end (or in the next
    /// one, when called between frames) the scenes are torn down.
    void end();
    bool isEnded() const { return ended_; }

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const;
    void setRenderer(Renderer* renderer);
    Renderer* getRenderer() const { return renderer_; }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

    /// One frame of dt seconds: main-thread queue, scene switch, timers and actions,
    /// drawing (when the renderer wants it or a capture is pending), capture completions,
    /// release pool.
    void mainLoop(float dt);
    /// Builds the draw list of the running scene (also used by the screenshot path).
    void buildDrawList(DrawList& out) const;
    /// Forces the next frame to be drawn (a screenshot was asked for).
    void requestDraw() { drawRequested_ = true; }

    /// Captures the frame drawn after this call into the writable directory; the callback
    /// runs on the main thread after that frame with the full path. Without a renderer that
    /// saves frames it reports failure (with the path) at the end of the next frame. The file
    /// is replaced atomically (saveFrameFile): a failed save leaves the previous picture.
    void captureScreen(CaptureCallback callback, const std::string& fileName);

    double getTotalTime() const;
    std::uint64_t getTotalFrames() const;

private:
    Director();
    ~Director();
    void applyPendingScene();
    void finishTransition();
    void drawAndCapture();
    /// Tears the scenes down (end() and destroyInstance()).
    void purge();

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    Renderer* renderer_ = nullptr;
    float animationInterval_ = 1.0f / 60.0f;
    float contentScaleFactor_ = 1.0f;
    bool displayStats_ = false;
    bool stopped_ = false;
    bool ended_ = false;
    bool drawRequested_ = false;
};

namespace utils {
/// Director::captureScreen in the free-function form the game calls.
void captureScreen(CaptureCallback callback, const std::string& fileName);
}  // namespace utils

}  // namespace hearth
