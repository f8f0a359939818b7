/// Per-target timers and per-frame updates, advanced only by the dt the director gives it.
/// Owned by the director; targets are nodes (or any stable address) that unschedule
/// themselves before they die. Times in seconds.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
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

    /// Runs `fn` 1 + `repeat` times: first after `delay`, then every `interval`.
    /// A key that is still pending for this target is left as it is (no second timer, no
    /// restart). `paused` timers do not advance until the target is resumed.
    void schedule(TimerFunc fn, const void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    /// Per-frame update of a target; lower priority runs first, ties in registration order.
    void scheduleUpdate(TimerFunc fn, const void* target, int priority, bool paused);
    void unscheduleUpdate(const void* target);

    /// Removes every timer and the update of the target.
    void unscheduleAllForTarget(const void* target);
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    /// Advances every timer of unpaused targets by dt: first the per-frame updates, then the
    /// timers in the order they were scheduled. Callbacks may (un)schedule freely.
    void update(float dt);

    /// Queues `fn` from any thread; the director runs the queue at the start of a frame.
    void performFunctionInMainThread(std::function<void()> fn);
    void runFunctionsInMainThread();

private:
    struct Timer;
    struct UpdateEntry;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<UpdateEntry>> updates_;
    std::vector<const void*> pausedTargets_;
    std::uint64_t nextOrder_ = 0;
    bool updating_ = false;
    mutable std::mutex mainThreadMutex_;
    std::vector<std::function<void()>> mainThreadQueue_;
};

}  // namespace hearth
