/*
 * Tallies the calls that Java makes to the entry points by name and thread, then forwards them to
 * native_entry::. The two string getters forward at once, while the entries without a result pass
 * through admit(), which drops the call unless setEngineRunning(true) is in force. Loading the
 * library comes before all of that: it stores the VM and makes the application. The tally is
 * guarded by a mutex, and the VM pointer and the running flag are atomics, so callers on different
 * threads need no lock of their own.
 */
#include "jvm/native/EntryPointExports.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>

#include "game/app/NativeEntry.h"
#include "game/bridge/NativeEntryPoints.h"
#include "hearth/platform/jni/JniStrings.h"
#include "jvm/native/JniNames.h"

namespace {

std::atomic<JavaVM*> gVm{nullptr};
std::atomic<bool> gEngineRunning{false};

struct Counts {
    unsigned engineThread = 0, otherThreads = 0;
};
std::mutex gCountsMutex;
// Keyed by the text of the name, not by the pointer passed in, so equal names share one row.
std::map<std::string, Counts> gCounts;

// The thread is tested before the lock is taken, so the lock covers just the map update. A name
// seen for the first time gets a row of zeros from operator[].
void count(const char* entry) {
    const bool engine = native_entry::onEngineThread();
    const std::lock_guard<std::mutex> lock(gCountsMutex);
    Counts& c = gCounts[entry];
    // The conditional picks the counter itself, not a copy. A first call from another thread turns
    // {0, 0} into {0, 1}.
    ++(engine ? c.engineThread : c.otherThreads);
}

/// Counts the call; false (said on standard error: the engine's log is the engine thread's)
/// when no engine runs to take it.
bool admit(const char* entry) {
    // Counting comes before the check, so dropped calls show up in callCounts() too.
    count(entry);
    if (gEngineRunning)
        return true;
    std::fprintf(stderr, "crustwick: %s called while the game is not running; ignored\n", entry);
    return false;
}

}  // namespace

namespace jni_exports {

JavaVM* javaVm() {
    return gVm;
}

void setEngineRunning(bool running) {
    gEngineRunning = running;
}

bool engineRunning() {
    return gEngineRunning;
}

nlohmann::json callCounts() {
    const std::lock_guard<std::mutex> lock(gCountsMutex);
    // Starting from an empty object makes the result {} and not null when nothing was called yet.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [entry, c] : gCounts)
        out[entry] = {{"engine_thread", c.engineThread}, {"other_threads", c.otherThreads}};
    return out;
}

}  // namespace jni_exports

extern "C" {

/// The library-load hook: the one application object is made as the host loads the library.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    // Stored before the application is made, so that javaVm() already answers for code that runs
    // inside crustwick_main().
    gVm = vm;
    crustwick_main();
    // Tells the VM which JNI version the library needs; the VM refuses to load a library that asks
    // for one it does not support.
    return JNI_VERSION_1_6;
}

JNIEXPORT jstring JNICALL CRUSTWICK_JNI(initScaleVal)(JNIEnv* env, jclass /*host*/) {
    count("initScaleVal");
    return hearth::newJavaString(env, native_entry::initScaleVal());
}

JNIEXPORT jstring JNICALL CRUSTWICK_JNI(initStartApp)(JNIEnv* env, jclass /*host*/) {
    count("initStartApp");
    return hearth::newJavaString(env, native_entry::initStartApp());
}

JNIEXPORT void JNICALL CRUSTWICK_JNI(resetviewscale)(JNIEnv* /*env*/, jclass /*host*/,
                                                     jfloat heightPx) {
    if (admit("resetviewscale"))
        native_entry::resetviewscale(heightPx);
}

JNIEXPORT void JNICALL CRUSTWICK_JNI(resetviewscale1)(JNIEnv* /*env*/, jclass /*host*/) {
    if (admit("resetviewscale1"))
        native_entry::resetviewscale1();
}

JNIEXPORT void JNICALL CRUSTWICK_JNI(rewardAdSuccessCallback)(JNIEnv* /*env*/, jclass /*host*/) {
    if (admit("rewardAdSuccessCallback"))
        native_entry::rewardAdSuccessCallback();
}

JNIEXPORT void JNICALL CRUSTWICK_JNI(rewardAdFailedCallback)(JNIEnv* /*env*/, jclass /*host*/) {
    if (admit("rewardAdFailedCallback"))
        native_entry::rewardAdFailedCallback();
}

JNIEXPORT void JNICALL CRUSTWICK_JNI(volumeOff)(JNIEnv* /*env*/, jclass /*host*/) {
    if (admit("volumeOff"))
        native_entry::volumeOff();
}

JNIEXPORT void JNICALL CRUSTWICK_JNI(volumeOn)(JNIEnv* /*env*/, jclass /*host*/) {
    if (admit("volumeOn"))
        native_entry::volumeOn();
}

JNIEXPORT void JNICALL CRUSTWICK_JNI(saveShareCallback)(JNIEnv* /*env*/, jclass /*host*/) {
    if (admit("saveShareCallback"))
        native_entry::saveShareCallback();
}

}  // extern "C"
