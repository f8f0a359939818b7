/// The native half of the JVM's stand-in host. It reads the --host flags for what lives in the
/// process (the AdMob stand-in, links when headless) and hands the rest to the Java host
/// activity, which answers the bridge's calls itself; it passes scripts' `host ENTRY` lines to
/// the activity, runs the tasks the activity schedules for its UI thread when they are due in
/// game time, and fills the dump's game section. One per run; engine thread.
#pragma once

#include <jni.h>

#include <string>

#include <nlohmann/json.hpp>

#include "host/AdMobStandIn.h"

namespace hearth {
class RunnerCore;
struct RunOptions;
}  // namespace hearth

class JvmHost {
public:
    /// `hostClass` is the host activity's class; the host keeps a global reference of its own.
    JvmHost(JavaVM* vm, jclass hostClass);
    ~JvmHost();
    JvmHost(const JvmHost&) = delete;
    JvmHost& operator=(const JvmHost&) = delete;

    /// The host of the game that runs now, or null.
    static JvmHost* active();

    /// Empty when the host class has the methods the stand-in talks to; otherwise which is not.
    const std::string& problem() const { return problem_; }

    /// The script's `host ENTRY [ARG]` lines, each handed to the activity, which calls the
    /// entry point from its UI thread.
    void registerEntries(hearth::RunnerCore& runner);
    /// The runner's options hook: reads the --host flags (false with `error` on a bad one),
    /// sets up the AdMob stand-in and, headless, the links; then the activity for the run.
    bool configure(const hearth::RunOptions& options, std::string& error);
    /// Withdraws the ad stand-in and the pending UI tasks (the run's end).
    void shutdown();

    /// The dump's game section: the game state, the AdMob stand-in, the activity's state and
    /// the entry points' calls by thread.
    nlohmann::json gameDump();

    /// The activity's UI task `task` runs `delaySeconds` of game time from now (0: the next
    /// frame); any thread.
    void scheduleUiTask(int task, float delaySeconds);

private:
    JNIEnv* env() const;
    /// A static void method of the activity; false, logged, when it threw.
    bool callVoid(const char* what, jmethodID method, const jvalue* args);
    void hostEntry(const std::string& entry, const std::string& argument);

    JavaVM* vm_;
    jclass host_ = nullptr;  // global
    jmethodID configure_ = nullptr, hostEntry_ = nullptr, runUiTask_ = nullptr,
              hostState_ = nullptr;
    std::string problem_;
    AdMobStandIn admob_;
    unsigned nextKey_ = 0;
};
