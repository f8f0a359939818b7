/*
 * Drives a Scheduler by hand in fixed 1/60 s steps, with no scene or director, and checks on which
 * exact frames callbacks fire. The timing tests register lambdas that write into local counters or
 * vectors, step the clock, then compare the record with frame numbers worked out as seconds times
 * 60. The thread test instead queues functions from several threads and drains them on its own.
 * Together they pin the order within a frame: updates by priority, then timers, with work added
 * meanwhile held back to the next frame.
 */
#include "hearth/time/Scheduler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace hearth {
namespace {

// Not exactly 1/60 in float, so long delays add up many rounded steps; the 1200-frame case below
// fails if that error moves a firing by even one frame.
constexpr float kFrame = 1.0f / 60.0f;

// Targets are plain addresses: the scheduler never looks behind them.
int gTargetA;
int gTargetB;
const void* const kA = &gTargetA;
const void* const kB = &gTargetB;

// Steps a standalone scheduler frame by frame and remembers on which frames things fired.
struct Clock {
    Scheduler scheduler;
    int frame = 0;
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The count goes up before the update, so a callback reading `frame` sees the frame it
            // runs in, and the first step is frame 1.
            ++frame;
            scheduler.update(kFrame);
        }
    }
};

TEST(Scheduler, OnceTimerFiresOnTheFrameItsDelayIsReached) {
    struct Case {
        float delay;
        int frame;
    };
    // Scheduled between frames 0 and 1: a delay of 0 waits for the next frame, and 1/60 s
    // steps reach 0.5 s on frame 30 exactly, not 31.
    for (const Case c : {Case{0.0f, 1}, Case{kFrame, 1}, Case{0.5f, 30}, Case{1.0f, 60},
                         Case{2.75f, 165}, Case{20.0f, 1200}}) {
        SCOPED_TRACE(c.delay);
        Clock clock;
        std::vector<int> fired;
        clock.scheduler.scheduleOnce([&](float) { fired.push_back(clock.frame); }, kA, c.delay,
                                     false, "once");
        // Sixty frames beyond the due one would expose a second firing as well as a late one.
        clock.step(c.frame + 60);
        EXPECT_EQ(fired, std::vector<int>{c.frame});
        EXPECT_FALSE(clock.scheduler.isScheduled("once", kA));
    }
}

TEST(Scheduler, RunsOnePlusRepeatTimesAfterTheDelayThenEveryInterval) {
    struct Case {
        float interval;
        unsigned repeat;
        float delay;
        std::vector<int> frames;
        std::vector<float> passed;  // what the callback is given each time
    };
    // Times turn into frames at 60 per second: in the first row the delay of 1 s gives frame 60,
    // and two repeats 0.5 s apart give 90 and 120. With an interval of 0 the callback runs once
    // per frame and, after the first run, gets the frame's own time. In the last row frame 1
    // reaches 0.0167 s, enough for the runs at 0 and 0.01; frame 2 reaches 0.0333 s, enough for
    // 0.02 and 0.03.
    const std::vector<Case> cases = {
        {0.5f, 2, 1.0f, {60, 90, 120}, {1.0f, 0.5f, 0.5f}},
        {0.0f, 2, 0.0f, {1, 2, 3}, {0.0f, kFrame, kFrame}},
        {0.25f,
         kRepeatForever,
         0.25f,
         {15, 30, 45, 60, 75, 90, 105, 120},
         {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f}},
        // An interval shorter than a frame catches up within the frame.
        {0.01f, 3, 0.0f, {1, 1, 2, 2}, {0.0f, 0.01f, 0.01f, 0.01f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.interval << " x" << c.repeat << " after " << c.delay);
        Clock clock;
        std::vector<int> frames;
        std::vector<float> passed;
        clock.scheduler.schedule(
            [&](float dt) {
                frames.push_back(clock.frame);
                passed.push_back(dt);
            },
            kA, c.interval, c.repeat, c.delay, false, "timer");
        // The endless timer is next due on frame 135, so 125 frames hold exactly its eight runs.
        clock.step(125);
        EXPECT_EQ(frames, c.frames);
        ASSERT_EQ(passed.size(), c.passed.size());
        for (std::size_t i = 0; i < passed.size(); ++i) {
            EXPECT_NEAR(passed[i], c.passed[i], 1e-6f) << "run " << i;
        }
    }
}

TEST(Scheduler, PendingKeyIsNeitherDuplicatedNorRestarted) {
    Clock clock;
    std::vector<std::string> fired;
    const auto record = [&](const char* what) {
        return
            [&fired, what, &clock](float) { fired.push_back(what + std::to_string(clock.frame)); };
    };
    clock.scheduler.scheduleOnce(record("a"), kA, 1.0f, false, "go");
    clock.step(30);
    clock.scheduler.scheduleOnce(record("again"), kA, 1.0f, false, "go");  // still pending
    clock.scheduler.scheduleOnce(record("b"), kB, 0.25f, false, "go");     // other target
    clock.step(90);
    // "b" is added at frame 30 with 15 frames to wait, hence 45. Had the second "go" for kA
    // restarted the timer, it would fire at 90; had it been added beside the first, an entry at 90
    // would follow "a60".
    EXPECT_EQ(fired, (std::vector<std::string>{"b45", "a60"}));

    // Once it has fired, the key is free again.
    clock.scheduler.scheduleOnce(record("later"), kA, 0.5f, false, "go");
    clock.step(30);
    EXPECT_EQ(fired.back(), "later150");
}

TEST(Scheduler, OnceTimerMayScheduleItsOwnKeyAgainFromItsCallback) {
    Clock clock;
    std::vector<int> fired;
    // The lambda captures `again` itself by reference, so that variable has to stay alive while
    // the clock steps.
    std::function<void(float)> again = [&](float) {
        fired.push_back(clock.frame);
        // The key is already released when the callback runs; otherwise the scheduleOnce below
        // would count as a duplicate and be ignored, and the chain would end after frame 30.
        EXPECT_FALSE(clock.scheduler.isScheduled("again", kA));
        if (fired.size() < 3) {
            clock.scheduler.scheduleOnce(again, kA, 0.5f, false, "again");
            EXPECT_TRUE(clock.scheduler.isScheduled("again", kA));
        }
    };
    clock.scheduler.scheduleOnce(again, kA, 0.5f, false, "again");
    clock.step(120);
    EXPECT_EQ(fired, (std::vector<int>{30, 60, 90}));
}

TEST(Scheduler, UnscheduleWorksFromInsideCallbacks) {
    Clock clock;
    int selfRuns = 0, victimRuns = 0, laterRuns = 0, updates = 0;
    // A repeating timer that stops itself on its first run.
    clock.scheduler.schedule(
        [&](float) {
            ++selfRuns;
            clock.scheduler.unschedule("self", kA);
        },
        kA, 0.1f, kRepeatForever, 0.1f, false, "self");
    // A timer due in the same frame as the victim, scheduled before it, removes it first.
    clock.scheduler.scheduleOnce([&](float) { clock.scheduler.unschedule("victim", kB); }, kA, 0.5f,
                                 false, "killer");
    clock.scheduler.scheduleOnce([&](float) { ++victimRuns; }, kB, 0.5f, false, "victim");
    // An update that clears its whole target, timers and itself, during the frame.
    clock.scheduler.scheduleOnce([&](float) { ++laterRuns; }, kB, 2.0f, false, "later");
    clock.scheduler.scheduleUpdate(
        [&](float) {
            // Frame 60 is 1 s in, well before the "later" timer's 2 s. The counter staying at 60
            // through frame 180 shows that the running update removed itself too.
            if (++updates == 60) {
                clock.scheduler.unscheduleAllForTarget(kB);
            }
        },
        kB, 0, false);

    clock.step(180);
    EXPECT_EQ(selfRuns, 1);
    EXPECT_EQ(victimRuns, 0);
    EXPECT_EQ(laterRuns, 0);
    EXPECT_EQ(updates, 60);
    EXPECT_FALSE(clock.scheduler.isScheduled("self", kA));
}

TEST(Scheduler, PausedTargetsDoNotAdvance) {
    Clock clock;
    std::vector<int> fired;
    int updates = 0;
    clock.scheduler.scheduleOnce([&](float) { fired.push_back(clock.frame); }, kA, 1.0f, false,
                                 "a");
    // Scheduled paused, as a node does before it enters the scene.
    clock.scheduler.scheduleOnce([&](float) { fired.push_back(-clock.frame); }, kB, 0.5f, true,
                                 "b");
    clock.scheduler.scheduleUpdate([&](float) { ++updates; }, kA, 0, false);

    clock.step(30);
    clock.scheduler.pauseTarget(kA);
    EXPECT_TRUE(clock.scheduler.isTargetPaused(kA));
    clock.step(100);  // frames 31..130: A is frozen half way, B has not started
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(updates, 30);
    EXPECT_TRUE(clock.scheduler.isScheduled("a", kA));

    clock.scheduler.resumeTarget(kA);
    clock.scheduler.resumeTarget(kB);
    clock.step(60);
    // A had used 30 of its 60 frames before the pause and needs 30 more after frame 130; B needs
    // its whole 30 from there. Both land on 160, with the minus sign marking B.
    EXPECT_EQ(fired, (std::vector<int>{160, -160}));
    EXPECT_EQ(updates, 90);
}

TEST(Scheduler, UpdatesRunInPriorityOrderBeforeTimers) {
    Clock clock;
    int targets[4];
    std::vector<std::string> order;
    // Scheduled first, so that its last place in the result can't come from the order of adding.
    clock.scheduler.scheduleOnce([&](float) { order.push_back("timer"); }, kA, 0.0f, false, "t");
    clock.scheduler.scheduleUpdate([&](float) { order.push_back("5"); }, &targets[0], 5, false);
    clock.scheduler.scheduleUpdate([&](float) { order.push_back("0 first"); }, &targets[1], 0,
                                   false);
    clock.scheduler.scheduleUpdate([&](float) { order.push_back("-1"); }, &targets[2], -1, false);
    clock.scheduler.scheduleUpdate([&](float) { order.push_back("0 second"); }, &targets[3], 0,
                                   false);
    // A second update for a target that has one is ignored.
    clock.scheduler.scheduleUpdate([&](float) { order.push_back("dup"); }, &targets[3], -9, false);
    clock.step();
    EXPECT_EQ(order, (std::vector<std::string>{"-1", "0 first", "0 second", "5", "timer"}));
}

TEST(Scheduler, WorkAddedDuringAFrameStartsOnTheNextOne) {
    Clock clock;
    std::vector<std::string> log;
    clock.scheduler.scheduleUpdate(
        [&](float) {
            if (clock.frame == 1) {
                clock.scheduler.scheduleOnce(
                    [&](float) { log.push_back("once@" + std::to_string(clock.frame)); }, kB, 0.0f,
                    false, "from update");
                clock.scheduler.scheduleOnce(
                    [&](float) { log.push_back("half@" + std::to_string(clock.frame)); }, kB, 0.5f,
                    false, "half");
                clock.scheduler.scheduleUpdate(
                    [&](float) { log.push_back("update@" + std::to_string(clock.frame)); }, kB,
                    -100, false);
            }
        },
        kA, 0, false);
    clock.step(31);
    // Thirty updates on frames 2 to 31, one "once" and one "half" make 32. The "half" entry comes
    // last because timers run after the updates of the same frame.
    ASSERT_EQ(log.size(), 32u);
    EXPECT_EQ(log[0], "update@2");
    EXPECT_EQ(log[1], "once@2");
    EXPECT_EQ(log.back(), "half@31");  // scheduled during frame 1: 30 frames later
}

TEST(Scheduler, UnscheduleAllForTargetEndsItsTimersUpdateAndPause) {
    Clock clock;
    int aRuns = 0, bRuns = 0;
    clock.scheduler.schedule([&](float) { ++aRuns; }, kA, 0.0f, kRepeatForever, 0.0f, true, "x");
    clock.scheduler.scheduleUpdate([&](float) { ++aRuns; }, kA, 0, true);
    clock.scheduler.schedule([&](float) { ++bRuns; }, kB, 0.0f, kRepeatForever, 0.0f, false, "x");

    clock.scheduler.unscheduleAllForTarget(kA);
    EXPECT_FALSE(clock.scheduler.isScheduled("x", kA));
    // kA became paused only through the two paused registrations above, and the mark must not
    // outlive them.
    EXPECT_FALSE(clock.scheduler.isTargetPaused(kA));
    EXPECT_TRUE(clock.scheduler.isScheduled("x", kB));
    clock.step(10);
    EXPECT_EQ(aRuns, 0);
    EXPECT_EQ(bRuns, 10);

    // The target's update slot is free again.
    clock.scheduler.scheduleUpdate([&](float) { ++aRuns; }, kA, 0, false);
    clock.step(2);
    EXPECT_EQ(aRuns, 2);
}

TEST(Scheduler, FunctionsFromOtherThreadsRunOnTheNextDrain) {
    Scheduler scheduler;
    std::vector<std::pair<int, int>> ran;  // touched only by the draining thread
    // Counts the threads still queuing; each lowers it after its last function, so zero means
    // nothing more will be added.
    std::atomic<int> producing{4};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&scheduler, &ran, &producing, t] {
            for (int i = 0; i < 100; ++i) {
                scheduler.performFunctionInMainThread([&ran, t, i] { ran.emplace_back(t, i); });
            }
            --producing;
        });
    }
    // The main thread keeps draining while the others queue, as frames do.
    while (producing > 0) {
        scheduler.runFunctionsInMainThread();
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // A thread may queue its last functions after the loop's final drain, so one more drain after
    // the joins picks up what is left.
    scheduler.runFunctionsInMainThread();
    ASSERT_EQ(ran.size(), 400u);
    // Threads may interleave freely, but each thread's own functions must come out as 0, 1, 2 and
    // so on; `next` holds the number expected from each.
    std::vector<int> next(4, 0);
    for (const auto& [t, i] : ran) {
        EXPECT_EQ(i, next[static_cast<std::size_t>(t)]++) << "thread " << t << " out of order";
    }
    ran.clear();
    int queuedWhileRunning = 0;
    scheduler.performFunctionInMainThread(
        [&] { scheduler.performFunctionInMainThread([&] { ++queuedWhileRunning; }); });
    scheduler.runFunctionsInMainThread();
    // The inner function was queued in the middle of a drain and waits for the next call, so a
    // function that keeps queuing itself can't hold one drain forever.
    EXPECT_EQ(queuedWhileRunning, 0);
    scheduler.runFunctionsInMainThread();
    EXPECT_EQ(queuedWhileRunning, 1);
}

}  // namespace
}  // namespace hearth
