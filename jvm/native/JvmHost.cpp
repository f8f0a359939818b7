/*
 * Connects one run of the game to the static methods of the Java host activity. The constructor
 * looks those methods up and publishes the object through active(); configure() then splits the
 * --host flags between the process and the activity. During the run, script lines go out through
 * hostEntry(), and tasks from Java come back through scheduleUiTask(), which moves them to the
 * engine thread before they touch the scheduler. shutdown() has to run before the object goes,
 * because the ad plugin slot and the scheduled tasks hold pointers to it.
 */
#include "jvm/native/JvmHost.h"

#include <atomic>
#include <charconv>

#include "game/bridge/NativeEntryPoints.h"
#include "hearth/base/Log.h"
#include "hearth/director/Director.h"
#include "hearth/platform/jni/JniException.h"
#include "hearth/platform/jni/JniStrings.h"
#include "hearth/platform/jni/JniThread.h"
#include "hearth/runner/CommandLine.h"
#include "hearth/runner/RunnerCore.h"
#include "hearth/services/UrlOpener.h"
#include "hearth/time/Scheduler.h"
#include "host/GameDump.h"
#include "host/HostOptions.h"
#include "jvm/native/EntryPointExports.h"

namespace {

// Atomic because the Java side may look the host up from a thread other than the one that makes
// and destroys it.
std::atomic<JvmHost*> gActive{nullptr};

/// The entry points a script may call, as `crustwick` has them.
constexpr const char* kScriptEntries[] = {
    "initScaleVal",
    "initStartApp",
    "resetviewscale",
    "resetviewscale1",
    "rewardAdSuccessCallback",
    "rewardAdFailedCallback",
    "volumeOff",
    "volumeOn",
    "saveShareCallback",
};

}  // namespace

// Failure is reported through problem_, not by an exception. A host with a problem is not
// published in gActive, so active() does not return it.
JvmHost::JvmHost(JavaVM* vm, jclass hostClass) : vm_(vm) {
    // The methods the stand-in calls besides the bridge's host methods.
    JNIEnv* e = env();
    if (!e) {
        problem_ = "the engine thread cannot attach to the Java VM";
        return;
    }
    // The global reference keeps the class from being unloaded, which would make the method IDs
    // below invalid.
    host_ = static_cast<jclass>(e->NewGlobalRef(hostClass));
    struct Wanted {
        const char* name;
        const char* signature;
        jmethodID* slot;
    };
    // Names and signatures must match the Java class to the letter. The argument arrays built in
    // this class follow the same signatures.
    const Wanted wanted[] = {
        {"configure", "(ZIZZZ)V", &configure_},
        {"hostEntry", "(Ljava/lang/String;Ljava/lang/String;)V", &hostEntry_},
        {"runUiTask", "(I)V", &runUiTask_},
        {"hostState", "()Ljava/lang/String;", &hostState_},
    };
    for (const Wanted& w : wanted) {
        *w.slot = e->GetStaticMethodID(host_, w.name, w.signature);
        // A failed lookup leaves a Java exception pending, and it has to be cleared before further
        // JNI calls. The search stops at the first missing method.
        if (e->ExceptionCheck()) {
            e->ExceptionClear();
            problem_ = std::string("the host class has no static ") + w.name + w.signature;
            return;
        }
    }
    // Set last, when the method IDs are all filled in, so another thread cannot reach a half-built
    // host.
    gActive = this;
}

JvmHost::~JvmHost() {
    JvmHost* self = this;
    // Clears the pointer just when it still names this object. A host that failed to construct
    // leaves another one's entry alone. The exchange overwrites its first argument on failure,
    // hence the local copy.
    gActive.compare_exchange_strong(self, nullptr);
    if (JNIEnv* e = env(); e && host_)
        e->DeleteGlobalRef(host_);
}

JvmHost* JvmHost::active() {
    return gActive;
}

JNIEnv* JvmHost::env() const {
    return hearth::attachCurrentThread(vm_);
}

void JvmHost::registerEntries(hearth::RunnerCore& runner) {
    for (const char* entry : kScriptEntries) {
        // The callback keeps `this` and a pointer to a string literal, so the host must outlive
        // the runner's use of it.
        runner.registerHostEntry(
            entry, [this, entry](const std::string& argument) { hostEntry(entry, argument); });
    }
}

void JvmHost::hostEntry(const std::string& entry, const std::string& argument) {
    std::string given = argument;
    // The one entry with an argument to check. For the others the text is passed on as given.
    if (entry == "resetviewscale") {
        float heightPx = 0.0f;
        if (!parseBannerHeight(argument, heightPx)) {
            hearth::logWarning("host resetviewscale: '%s' is not a banner height in pixels",
                               argument.c_str());
            return;
        }
        // The height as Java's Float.parseFloat reads it back exactly.
        char text[32];
        // to_chars writes the shortest text that reads back as the same float, such as "96" for
        // 96.0f. It adds no terminating zero, so the end pointer marks the length.
        const auto written = std::to_chars(text, text + sizeof text, heightPx);
        given.assign(text, written.ptr);
    }
    JNIEnv* e = env();
    jvalue args[2];
    args[0].l = hearth::newJavaString(e, entry);
    args[1].l = hearth::newJavaString(e, given);
    if (args[0].l && args[1].l)
        callVoid("hostEntry", hostEntry_, args);
    // This code is called from the engine's loop and not from Java, so no return to Java frees the
    // local references; without the deletes they would pile up through the run.
    e->DeleteLocalRef(args[0].l);
    e->DeleteLocalRef(args[1].l);
}

// The flags are parsed before anything is changed, so a bad flag leaves the ad plugin and the link
// handler as they were.
bool JvmHost::configure(const hearth::RunOptions& options, std::string& error) {
    HostOptions parsed;
    if (!parseHostOptions(options.hostOptions, parsed, error))
        return false;
    admob_.reset(parsed.admobPlacements, parsed.admobBannerPx);
    AdMobPlugin::setInstance(&admob_);
    // In a window the runner's opener stays (links go to the desktop's browser).
    if (options.headless)
        hearth::UrlOpener::getInstance()->setHandler(headlessUrlOpener(parsed.openUrl));

    // A jvalue carries no type, so the order and the member used must follow "(ZIZZZ)V": the int
    // is second, and -1 there means that no banner height was given.
    jvalue args[5];
    args[0].z = parsed.applovin == HostOptions::AppLovin::Shown ? JNI_TRUE : JNI_FALSE;
    args[1].i = parsed.hostBannerPx.value_or(-1);
    args[2].z = parsed.exitLeaves ? JNI_TRUE : JNI_FALSE;
    args[3].z = parsed.shareAuto ? JNI_TRUE : JNI_FALSE;
    args[4].z = options.headless ? JNI_TRUE : JNI_FALSE;
    if (!callVoid("configure", configure_, args)) {
        error = "the Java host could not start (see its exception above)";
        return false;
    }
    return true;
}

void JvmHost::shutdown() {
    // Withdraws the plugin just when it is still this host's own, so an instance set by someone
    // else stays.
    if (AdMobPlugin::getInstance() == &admob_)
        AdMobPlugin::setInstance(nullptr);
    // The scheduled tasks capture `this`; cancelling them by target keeps them from running on a
    // destroyed host. Without a director there is nothing to cancel.
    if (hearth::Director* director = hearth::Director::peekInstance())
        director->getScheduler()->unscheduleAllForTarget(this);
}

// A Java exception or text that is not JSON costs just the activity's part, which becomes null
// with a warning; the rest of the dump is still filled.
nlohmann::json JvmHost::gameDump() {
    nlohmann::json activity = nullptr;
    JNIEnv* e = env();
    auto* state = static_cast<jstring>(e->CallStaticObjectMethod(host_, hostState_));
    if (const std::string thrown = hearth::takeJavaException(e); !thrown.empty()) {
        hearth::logWarning("the Java host's state: %s", thrown.c_str());
    } else {
        // With exceptions switched off, a parse failure yields a discarded value, which is tested
        // below.
        activity = nlohmann::json::parse(hearth::javaStringToUtf8(e, state), nullptr, false);
        if (activity.is_discarded()) {
            hearth::logWarning("the Java host's state is not JSON");
            activity = nullptr;
        }
    }
    e->DeleteLocalRef(state);
    nlohmann::json out = ::gameDump(admob_.dumpState(), activity);
    out["jvm"] = {{"entry_points", jni_exports::callCounts()}};
    return out;
}

// Off the engine thread the call queues itself and returns, so nextKey_ is changed on that thread
// alone. The delay then counts from when the queued call runs.
void JvmHost::scheduleUiTask(int task, float delaySeconds) {
    hearth::Scheduler* scheduler = hearth::Director::getInstance()->getScheduler();
    if (!native_entry::onEngineThread()) {
        scheduler->performFunctionInMainThread(
            [this, task, delaySeconds] { scheduleUiTask(task, delaySeconds); });
        return;
    }
    // The running number gives each task its own key, "ui#0", then "ui#1", even when the same task
    // is asked for twice. Passing `this` as the target is what lets shutdown() cancel them
    // together.
    scheduler->scheduleOnce(
        [this, task](float) {
            jvalue arg;
            arg.i = task;
            callVoid("runUiTask", runUiTask_, &arg);
        },
        this, delaySeconds, false, "ui#" + std::to_string(nextKey_++));
}

// Takes the Java exception off the thread after the call, so that none is pending when the next
// JNI call is made. `what` serves the log line alone.
bool JvmHost::callVoid(const char* what, jmethodID method, const jvalue* args) {
    JNIEnv* e = env();
    e->CallStaticVoidMethodA(host_, method, args);
    const std::string thrown = hearth::takeJavaException(e);
    if (thrown.empty())
        return true;
    hearth::logWarning("the Java host's %s threw %s", what, thrown.c_str());
    return false;
}
