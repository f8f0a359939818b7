/*
 * Turns timed script events into sink calls, frame by frame. Each deliver first moves on the taps
 * and drags begun in earlier calls, then starts the events now due, using a cursor that only goes
 * forward. A tap or drag started here joins a list that the next call works through, so its press
 * and release fall in different calls. An unresolved target stops the player for good.
 */
#include "hearth/runner/ScriptPlayer.h"

#include <algorithm>

namespace hearth {

namespace {
// The virtual clock sums float frame steps, so "at or after" allows for rounding.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

ScriptPlayer::ScriptPlayer(Script script) : script_(std::move(script)) {}

bool ScriptPlayer::deliver(double now, ScriptSink& sink) {
    if (failed_)
        return false;
    // Taps and drags already under way go first: they belong to earlier lines.
    continueGestures(now, sink);
    // Stops at the first event not yet due, so a line with an earlier time further down waits
    // behind it.
    while (next_ < script_.events.size() && script_.events[next_].time <= now + kTimeEpsilon &&
           !sink.stopped()) {
        const std::size_t index = next_++;
        if (!start(script_.events[index], now, sink)) {
            failed_ = index;
            return false;
        }
    }
    return true;
}

void ScriptPlayer::continueGestures(double now, ScriptSink& sink) {
    // Finished gestures leave in one pass, in order: one frame may end a great many taps.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < gestures_.size(); ++i) {
        const Gesture g = gestures_[i];
        if (g.tap) {
            sink.touchUp(g.id, g.from);
            continue;
        }
        const double elapsed = now - g.start;
        const bool done = elapsed >= g.duration - kTimeEpsilon;
        // A 0.5 s drag begun at 2.0 is halfway (f = 0.5) at 2.25. With a duration of 0, done
        // already holds at the start time, so the division is not reached.
        const float f = done ? 1.0f : static_cast<float>(elapsed / g.duration);
        const Vec2 p = g.from + (g.to - g.from) * f;
        sink.touchMove(g.id, p);
        if (done) {
            sink.touchUp(g.id, p);
        } else {
            // kept never passes i, so no gesture is overwritten before it is read.
            gestures_[kept++] = g;
        }
    }
    gestures_.resize(kept);
}

bool ScriptPlayer::start(const ScriptEvent& ev, double now, ScriptSink& sink) {
    Vec2 p;
    switch (ev.op) {
        case ScriptOp::Tap:
        case ScriptOp::Down:
        case ScriptOp::Move:
        case ScriptOp::Up:
            if (!sink.resolve(ev.target, p))
                return false;
            if (ev.op == ScriptOp::Move) {
                sink.touchMove(ev.touchId, p);
            } else if (ev.op == ScriptOp::Up) {
                sink.touchUp(ev.touchId, p);
            } else {
                sink.touchDown(ev.touchId, p);
                if (ev.op == ScriptOp::Tap)
                    gestures_.push_back({ev.touchId, p, p, now, 0.0, true});
            }
            return true;
        case ScriptOp::Drag: {
            Vec2 end;
            // Both ends are resolved before the press, so a missing end image leaves no finger
            // down. The end point is then fixed, even if the image moves during the drag.
            if (!sink.resolve(ev.target, p) || !sink.resolve(ev.dragEnd, end))
                return false;
            sink.touchDown(ev.touchId, p);
            gestures_.push_back({ev.touchId, p, end, now, ev.duration, false});
            return true;
        }
        case ScriptOp::Key:
            sink.key(ev.keyCode);
            return true;
        case ScriptOp::Background:
            sink.background();
            return true;
        case ScriptOp::Foreground:
            sink.foreground();
            return true;
        case ScriptOp::Quit:
            sink.quit();
            return true;
        case ScriptOp::Host:
            sink.host(ev.name, ev.argument);
            return true;
        case ScriptOp::Dump:
            sink.dump(ev.name);
            return true;
        case ScriptOp::Screenshot:
            sink.screenshot(ev.name);
            return true;
    }
    return true;
}

}  // namespace hearth
