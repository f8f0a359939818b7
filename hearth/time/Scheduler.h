/// Per-target timers and per-frame updates, advanced only by the dt the director gives it.
/// Owned by the director; targets are nodes (or any stable address) that unschedule
/// themselves before they die. Times in seconds.
///
/// Timing: timers and updates added while update() runs start counting on the next frame,
/// so scheduleOnce(f, 0.5) at frame N fires during frame N + 30 at 60 fps, and a delay of 0
/// fires on the next frame, never within the call.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace hearth {

using TimerFunc = std::function<void(float)>;
constexpr unsigned kRepeatForever = UINT_MAX - 1;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Runs `fn` 1 + `repeat` times: first after `delay`, then every `interval` (0: every
    /// frame). `fn` gets the nominal time since it last fired (the delay, then the interval).
    /// A key that is still pending for this target is left as it is (no second timer, no
    /// restart). `paused` pauses the target (as pauseTarget); false leaves its state alone.
    void schedule(TimerFunc fn, const void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    /// schedule(fn, target, 0, 0, delay, paused, key).
    void scheduleOnce(TimerFunc fn, const void* target, float delay, bool paused,
                      const std::string& key);
    /// Safe from any callback, the timer's own included.
    void unschedule(const std::string& key, const void* target);
    /// True while the timer has runs left: a once-timer stops counting as scheduled when it
    /// fires, before its callback runs (so the callback may schedule the same key again).
    bool isScheduled(const std::string& key, const void* target) const;

    /// Per-frame update of a target; lower priority runs first, ties in registration order.
    /// A target has at most one update: a second call while one exists does nothing.
    void scheduleUpdate(TimerFunc fn, const void* target, int priority, bool paused);
    void unscheduleUpdate(const void* target);

    /// Removes every timer and the update of the target, and forgets its paused state.
    void unscheduleAllForTarget(const void* target);
    /// A paused target's timers and update do not advance (time does not count for them).
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    /// Advances every timer of unpaused targets by dt: first the per-frame updates, then the
    /// timers in the order they were scheduled. Callbacks may (un)schedule freely.
    void update(float dt);

    /// Queues `fn` from any thread; the director runs the queue at the start of a frame.
    void performFunctionInMainThread(std::function<void()> fn);
    /// Runs what was queued before the call; functions queued meanwhile wait for the next.
    void runFunctionsInMainThread();

private:
    struct Timer;
    struct UpdateEntry;
    Timer* findTimer(const std::string& key, const void* target) const;
    UpdateEntry* findUpdate(const void* target) const;
    void insertUpdate(std::unique_ptr<UpdateEntry> entry);
    void fire(Timer& timer, float dt);
    void sweep();

    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<UpdateEntry>> updates_;
    // Updates registered during update(), merged in priority order afterwards.
    std::vector<std::unique_ptr<UpdateEntry>> pendingUpdates_;
    std::unordered_set<const void*> pausedTargets_;
    std::uint64_t nextOrder_ = 0;
    bool updating_ = false;
    mutable std::mutex mainThreadMutex_;
    std::vector<std::function<void()>> mainThreadQueue_;
};

}  // namespace hearth
