/// Plays a parsed script into the running program frame by frame: each event in the first
/// frame whose start time has reached it, in file order, with taps and drags spread over the
/// frames that follow. The runner owns it; the sink does the actual work.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "hearth/runner/Script.h"

namespace hearth {

/// What a script does to the program. Points are view coordinates (design units, y down).
class ScriptSink {
public:
    virtual ~ScriptSink() = default;
    /// Where a target is now; false when it names an image that no visible node shows.
    virtual bool resolve(const ScriptTarget& target, Vec2& viewPoint) = 0;
    virtual void touchDown(int id, const Vec2& viewPoint) = 0;
    virtual void touchMove(int id, const Vec2& viewPoint) = 0;
    virtual void touchUp(int id, const Vec2& viewPoint) = 0;
    virtual void key(int code) = 0;
    virtual void background() = 0;
    virtual void foreground() = 0;
    virtual void quit() = 0;
    virtual void host(const std::string& entry, const std::optional<std::string>& argument) = 0;
    virtual void dump(const std::string& file) = 0;
    virtual void screenshot(const std::string& file) = 0;
    /// True once the sink wants no more events (the run is ending); the player then stops.
    virtual bool stopped() const { return false; }
};

class ScriptPlayer {
public:
    explicit ScriptPlayer(Script script);

    /// Delivers what is due at `now`, the game time at the start of a frame. Returns false
    /// when a target cannot be resolved; failedEvent() then names the line.
    bool deliver(double now, ScriptSink& sink);
    /// Every event delivered and every tap or drag finished.
    bool finished() const { return next_ >= script_.events.size() && gestures_.empty(); }
    const ScriptEvent* failedEvent() const { return failed_ ? &script_.events[*failed_] : nullptr; }
    const Script& script() const { return script_; }

private:
    struct Gesture {
        int id = 0;
        Vec2 from, to;
        double start = 0.0;
        double duration = 0.0;
        bool tap = false;
    };
    void continueGestures(double now, ScriptSink& sink);
    bool start(const ScriptEvent& ev, double now, ScriptSink& sink);

    Script script_;
    std::size_t next_ = 0;
    std::vector<Gesture> gestures_;
    std::optional<std::size_t> failed_;
};

}  // namespace hearth
