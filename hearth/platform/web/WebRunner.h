/// The browser's runner: on top of the shared run pieces (RunnerCore, RunSession) it sets up
/// the in-memory asset and data folders, the canvas view, WebGL, Web Audio, the page's input,
/// local-storage settings and links, then runs the frames on requestAnimationFrame: in real
/// time, or with a script one fixed step per drawn frame, so game time is that of a headless
/// desktop run. One per page; main thread. Times are game seconds.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hearth/runner/RunnerCore.h"

namespace hearth {

class Application;

struct WebPaths {
    std::string canvas = "#canvas";   ///< the canvas to draw into, as a CSS selector
    std::string assets = "/assets/";  ///< where the page put the assets in the in-memory files
    std::string data = "/data/";      ///< screenshots (settings live in local storage)
};

class WebRunner : public RunnerCore {
public:
    WebRunner(RunnerConfig config, WebPaths paths);
    ~WebRunner() override;

    /// Starts `app` as the words say (the page's query string as command-line flags) and
    /// returns at once: kRunOk while the browser runs the frames, or the status the run ended
    /// with before it began (printed).
    int start(const std::vector<std::string>& args, Application& app);
    /// Called once, when the splash's first frame has been drawn in full.
    void onFirstFrame(std::function<void()> callback) { firstFrame_ = std::move(callback); }
    /// Called when the run ends (a script's quit), with its status.
    void onEnd(std::function<void(int status)> callback) { end_ = std::move(callback); }
    /// The dump of this moment as JSON text (the last moment's once the run has ended).
    std::string dumpText() const;

    /// Wall-clock figures of the last frames (up to 120), in milliseconds: the work of each
    /// frame (input, game, drawing) and the time between animation frames.
    struct FrameStats {
        std::size_t frames = 0;
        double meanWorkMs = 0, p95WorkMs = 0, maxWorkMs = 0, meanIntervalMs = 0;
    };
    FrameStats frameStats() const;

private:
    class Session;
    friend class Session;
    void sample(double workMs, double intervalMs);

    WebPaths paths_;
    std::unique_ptr<Session> session_;
    std::function<void()> firstFrame_;
    std::function<void(int)> end_;
    std::string finalDump_;
    std::vector<double> workMs_, intervalMs_;  ///< rings of the last frames
    std::size_t nextSample_ = 0;
};

}  // namespace hearth
