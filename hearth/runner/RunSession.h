/// One run of an application as the command line asks, whatever platform draws it: the log
/// file, the seed and the script before launch; the script's input delivered frame by frame;
/// the end of the run; dumps and screenshots; the engine shut down after. The platform runner
/// makes the view, renderer and audio backend and drives the frames. Main thread; game seconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "hearth/runner/FrameStats.h"
#include "hearth/runner/RunnerCore.h"
#include "hearth/runner/ScriptPlayer.h"

namespace hearth {

class Application;
class EventDispatcher;
class Renderer;
class Scene;

class RunSession : public ScriptSink {
public:
    RunSession(RunnerCore& runner, Application& app) : runner_(runner), app_(app) {}

    /// The log file, the seed, the script and the stats file: kRunOk, or the status to end with.
    int prepare();
    /// The renderer screenshots and texture trimming use (owned by the platform; may be null).
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    /// Hands the renderer to the director and launches the application: kRunOk, or
    /// kRunNoDisplay (printed) when the application refuses.
    int launch();
    /// Delivers what the script has due now; false (printed) when the run must end:
    /// failureStatus() then says why (a target that could not be found, a file not written).
    bool deliverScript();
    /// kRunOk, or the status a failed script line or end-of-run file ends the run with.
    int failureStatus() const { return failure_; }
    /// The director ended, --until was reached, or (`endsWithScript`) the script is over.
    bool reachedEnd(bool endsWithScript) const;
    /// After each frame: counts it, writes its --stats line with what the platform measured
    /// and, once a new scene has settled, lets the renderer drop the textures nothing shows
    /// any more (keeping those prefetched for what comes next).
    void frameDone(const FrameTiming& timing = {});
    std::uint64_t framesRun() const { return framesRun_; }
    /// The end-of-run dump and screenshot the command line asked for: kRunOk, or
    /// kRunWriteFailed (printed) when one could not be written.
    int writeEndOfRun();
    /// Ends the director, audio, settings and log, and shuts the engine down. The renderer
    /// must be released by the platform right after the director lets go of it.
    void shutdown();

    // ScriptSink
    bool resolve(const ScriptTarget& target, Vec2& viewPoint) override;
    void touchDown(int id, const Vec2& p) override;
    void touchMove(int id, const Vec2& p) override;
    void touchUp(int id, const Vec2& p) override;
    void key(int code) override;
    void background() override;
    void foreground() override;
    void quit() override;
    void host(const std::string& entry, const std::optional<std::string>& argument) override;
    void dump(const std::string& file) override;
    void screenshot(const std::string& file) override;
    bool stopped() const override { return failure_ != kRunOk; }

protected:
    const RunOptions& options() const { return runner_.options(); }
    const RunnerConfig& config() const { return runner_.config(); }
    void fail(const std::string& message) const { runner_.fail(message); }
    Application& app() { return app_; }

private:
    static EventDispatcher* dispatcher();
    void trimTexturesAfterSceneChange();
    /// A file the run was asked for could not be written: said once, and the run ends.
    void writeFailed(const std::string& what);

    RunnerCore& runner_;
    Application& app_;
    std::optional<ScriptPlayer> player_;
    Renderer* renderer_ = nullptr;
    const Scene* lastScene_ = nullptr;
    std::uint64_t framesRun_ = 0;
    int failure_ = kRunOk;
    FrameStats stats_;
};

}  // namespace hearth
