/*
 * Runs callbacks once per frame in two passes: updates by priority, then timers in the order they
 * were scheduled. While update() runs, neither list loses an entry: removals are only marked, new
 * updates wait in pendingUpdates_, and sweep() applies both at the end. Outside update() changes
 * take effect at once. Pausing is kept per target and covers both kinds. Only the main-thread
 * function queue is locked, so everything else belongs on one thread.
 */
#include "hearth/time/Scheduler.h"

#include <algorithm>
#include <utility>

#include "hearth/base/Assert.h"
#include "hearth/time/TimeEpsilon.h"

namespace hearth {

struct Scheduler::Timer {
    TimerFunc fn;
    // Used only as an identity and not dereferenced here. The callback stays scheduled until it is
    // removed, whatever happens to the target.
    const void* target;
    std::string key;
    double interval;
    double delay;
    // Counts the runs after the first: 0 fires once, 2 fires three times.
    unsigned repeat;
    unsigned fired = 0;
    double elapsed = 0.0;
    // Removed timers stay in the list until the end of update(): their callback may be the
    // one running.
    bool removed = false;
    // Scheduled during update(): starts counting on the next frame.
    bool fresh = false;
};

struct Scheduler::UpdateEntry {
    TimerFunc fn;
    const void* target;
    int priority;
    std::uint64_t order;
    bool removed = false;
};

Scheduler::Scheduler() = default;
// Defined here because destroying the lists needs the complete Timer and UpdateEntry types.
Scheduler::~Scheduler() = default;

void Scheduler::schedule(TimerFunc fn, const void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    HEARTH_ASSERT(fn != nullptr, "schedule without a callback");
    HEARTH_ASSERT(target != nullptr, "schedule without a target");
    HEARTH_ASSERT(!key.empty(), "schedule needs a key");
    HEARTH_ASSERT(interval >= 0.0f && delay >= 0.0f, "negative interval or delay");
    // Done before the duplicate check, so a repeated call can still pause the target, and with it
    // all its callbacks. Passing false does not resume a paused target.
    if (paused) {
        pausedTargets_.insert(target);
    }
    if (findTimer(key, target) != nullptr) {
        // The existing timer wins and keeps its callback, interval and progress.
        return;
    }
    // Held by pointer so that a Timer stays in place when timers_ grows; fire() holds a reference
    // while its callback may schedule more.
    auto timer = std::make_unique<Timer>();
    timer->fn = std::move(fn);
    timer->target = target;
    timer->key = key;
    timer->interval = interval;
    timer->delay = delay;
    timer->repeat = repeat;
    timer->fresh = updating_;
    timers_.push_back(std::move(timer));
}

void Scheduler::scheduleOnce(TimerFunc fn, const void* target, float delay, bool paused,
                             const std::string& key) {
    schedule(std::move(fn), target, 0.0f, 0, delay, paused, key);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (Timer* timer = findTimer(key, target)) {
        timer->removed = true;
        if (!updating_) {
            sweep();
        }
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(key, target) != nullptr;
}

void Scheduler::scheduleUpdate(TimerFunc fn, const void* target, int priority, bool paused) {
    HEARTH_ASSERT(fn != nullptr, "scheduleUpdate without a callback");
    HEARTH_ASSERT(target != nullptr, "scheduleUpdate without a target");
    if (paused) {
        pausedTargets_.insert(target);
    }
    if (findUpdate(target) != nullptr) {
        return;
    }
    auto entry = std::make_unique<UpdateEntry>();
    entry->fn = std::move(fn);
    entry->target = target;
    entry->priority = priority;
    entry->order = nextOrder_++;
    if (updating_) {
        // Inserting into the sorted list now would shift the entries update() is walking by index,
        // and one could run twice.
        pendingUpdates_.push_back(std::move(entry));
    } else {
        insertUpdate(std::move(entry));
    }
}

void Scheduler::unscheduleUpdate(const void* target) {
    if (UpdateEntry* entry = findUpdate(target)) {
        entry->removed = true;
        if (!updating_) {
            sweep();
        }
    }
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto& timer : timers_) {
        if (timer->target == target) {
            timer->removed = true;
        }
    }
    for (auto* list : {&updates_, &pendingUpdates_}) {
        for (auto& entry : *list) {
            if (entry->target == target) {
                entry->removed = true;
            }
        }
    }
    // Forgets the pause too, so anything scheduled later for this target starts running unless it
    // is paused again.
    pausedTargets_.erase(target);
    if (!updating_) {
        sweep();
    }
}

void Scheduler::pauseTarget(const void* target) {
    pausedTargets_.insert(target);
}

void Scheduler::resumeTarget(const void* target) {
    pausedTargets_.erase(target);
}

bool Scheduler::isTargetPaused(const void* target) const {
    return pausedTargets_.count(target) != 0;
}

void Scheduler::update(float dt) {
    HEARTH_ASSERT(!updating_, "Scheduler::update called from inside a callback");
    updating_ = true;
    // Timers scheduled from here on (by updates or by timers) wait for the next frame.
    const std::size_t timerCount = timers_.size();

    // By index: callbacks may schedule (appended to the pending list) or unschedule (marked).
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        UpdateEntry& entry = *updates_[i];
        // Checked right before each call, so a callback can remove or pause others that are still
        // due in this frame.
        if (!entry.removed && !isTargetPaused(entry.target)) {
            entry.fn(dt);
        }
    }
    for (std::size_t i = 0; i < timerCount; ++i) {
        Timer& timer = *timers_[i];
        // A paused timer gains no elapsed time and resumes with the wait it had left.
        if (!timer.removed && !timer.fresh && !isTargetPaused(timer.target)) {
            fire(timer, dt);
        }
    }

    updating_ = false;
    for (auto& timer : timers_) {
        timer->fresh = false;
    }
    sweep();
}

void Scheduler::fire(Timer& timer, float dt) {
    timer.elapsed += dt;
    // Several runs in one frame when the interval is shorter than the frame; an interval of
    // 0 means once per frame.
    for (;;) {
        // The first run waits for the delay, later ones for the interval. With delay 0.2 and
        // interval 0.1, a frame of 0.45 s runs the callback three times, with 0.2, 0.1 and 0.1,
        // and carries 0.05 over.
        const double wait = timer.fired == 0 ? timer.delay : timer.interval;
        if (!timeReached(timer.elapsed, wait)) {
            return;
        }
        const bool everyFrame = timer.interval <= kTimeEpsilon;
        // Uses fired before it is incremented below: the first run reports the delay, and later
        // every-frame runs report the time really passed.
        const float passed =
            static_cast<float>(timer.fired > 0 && everyFrame ? timer.elapsed : wait);
        timer.elapsed = everyFrame ? 0.0 : timer.elapsed - wait;
        ++timer.fired;
        // Marked before the callback runs, so inside its last run the key already counts as free
        // and can be scheduled again.
        if (timer.repeat != kRepeatForever && timer.fired > timer.repeat) {
            timer.removed = true;
        }
        timer.fn(passed);
        // An every-frame timer must leave here, as its wait of about 0 would be reached again
        // without end.
        if (timer.removed || everyFrame || isTargetPaused(timer.target)) {
            return;
        }
    }
}

void Scheduler::performFunctionInMainThread(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mainThreadMutex_);
    mainThreadQueue_.push_back(std::move(fn));
}

void Scheduler::runFunctionsInMainThread() {
    std::vector<std::function<void()>> queue;
    {
        std::lock_guard<std::mutex> lock(mainThreadMutex_);
        // Takes the queue under the lock but calls the functions without it, so they can queue
        // more without deadlock; those run at the next call.
        queue.swap(mainThreadQueue_);
    }
    for (auto& fn : queue) {
        fn();
    }
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) const {
    for (const auto& timer : timers_) {
        // Skips removed timers, so a key can be reused in the same frame it was unscheduled.
        if (!timer->removed && timer->target == target && timer->key == key) {
            return timer.get();
        }
    }
    return nullptr;
}

Scheduler::UpdateEntry* Scheduler::findUpdate(const void* target) const {
    // Searches the pending list too, or a target could get two updates within one frame.
    for (const auto* list : {&updates_, &pendingUpdates_}) {
        for (const auto& entry : *list) {
            if (!entry->removed && entry->target == target) {
                return entry.get();
            }
        }
    }
    return nullptr;
}

void Scheduler::insertUpdate(std::unique_ptr<UpdateEntry> entry) {
    const auto at =
        std::upper_bound(updates_.begin(), updates_.end(), entry, [](const auto& a, const auto& b) {
            // Lower priorities run first, and equal ones in the order they were scheduled: a new
            // entry of priority 0 goes after the existing 0s and before a 5.
            return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
        });
    updates_.insert(at, std::move(entry));
}

// Must not run while update() walks the lists, since it destroys callbacks and moves entries.
void Scheduler::sweep() {
    std::erase_if(timers_, [](const auto& timer) { return timer->removed; });
    std::erase_if(updates_, [](const auto& entry) { return entry->removed; });
    std::vector<std::unique_ptr<UpdateEntry>> pending;
    pending.swap(pendingUpdates_);
    for (auto& entry : pending) {
        // An update scheduled and removed within the same frame is dropped here without having
        // run.
        if (!entry->removed) {
            insertUpdate(std::move(entry));
        }
    }
}

}  // namespace hearth
