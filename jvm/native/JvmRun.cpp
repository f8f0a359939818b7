// The JVM host's own native methods on the host activity: `run` plays the game as the desktop
// runner does, with the same arguments, on an engine thread of its own (as a phone's GL
// thread); `scheduleUiTask` and `quitGame` serve the activity's side of the stand-in.
#include <SDL.h>

#include <cstdio>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "game/app/GameApplication.h"
#include "game/app/NativeEntry.h"
#include "game/app/ProductConfig.h"
#include "game/bridge/CommanBridge.h"
#include "game/bridge/NativeEntryPoints.h"
#include "hearth/director/Director.h"
#include "hearth/platform/Runner.h"
#include "hearth/platform/jni/JniException.h"
#include "hearth/platform/jni/JniHostRuntime.h"
#include "hearth/platform/jni/JniStrings.h"
#include "hearth/services/JniHelper.h"
#include "hearth/time/Scheduler.h"
#include "jvm/native/EntryPointExports.h"
#include "jvm/native/JniNames.h"
#include "jvm/native/JvmHost.h"

namespace {

/// The game on the engine thread, which the JNI runtime attaches to the VM: host calls find
/// the host's classes through `loader`, since FindClass on a thread the VM did not make sees
/// only the system's.
int playGame(JavaVM* vm, jclass hostClass, jobject loader, const std::vector<std::string>& args) {
    native_entry::setEngineThreadToCurrent();
    // The VM owns SIGINT and SIGTERM; a window's SDL must not take them over.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    hearth::JniHostRuntime runtime(vm, loader);
    JvmHost host(vm, hostClass);
    if (!host.problem().empty()) {
        std::fprintf(stderr, "crustwick-jvm: %s\n", host.problem().c_str());
        return hearth::kRunNoDisplay;
    }
    hearth::JniHelper::setRuntime(&runtime);

    hearth::RunnerConfig config;
    config.programName = "crustwick-jvm";
    config.windowTitle = PRODUCT_TITLE;
    config.version = CRUSTWICK_VERSION;
    config.assetCandidates = {CRUSTWICK_SOURCE_ASSETS};
    hearth::Runner runner(config);
    if (!crustwickApplication())
        crustwick_main();  // a second run in one VM: the first one's application is gone
    host.registerEntries(runner);
    runner.setOptionsHook([&host](const hearth::RunOptions& options, std::string& error) {
        return host.configure(options, error);
    });
    runner.setGameDump([&host] { return host.gameDump(); });

    jni_exports::setEngineRunning(true);
    const int status = runner.run(args, *crustwickApplication());
    jni_exports::setEngineRunning(false);

    host.shutdown();
    CommanBridge::destroyInstance();
    releaseCrustwickApplication();
    hearth::JniHelper::setRuntime(nullptr);
    return status;
}

std::vector<std::string> arguments(JNIEnv* env, jobjectArray array) {
    std::vector<std::string> out;
    const jsize n = array ? env->GetArrayLength(array) : 0;
    for (jsize i = 0; i < n; ++i) {
        auto* arg = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        out.push_back(hearth::javaStringToUtf8(env, arg));
        env->DeleteLocalRef(arg);
    }
    return out;
}

/// The loader that defined `cls` (a local reference; null for the boot loader).
jobject classLoaderOf(JNIEnv* env, jclass cls) {
    jclass classClass = env->GetObjectClass(cls);
    jmethodID getClassLoader =
        env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    env->DeleteLocalRef(classClass);
    jobject loader = getClassLoader ? env->CallObjectMethod(cls, getClassLoader) : nullptr;
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return nullptr;
    }
    return loader;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL CRUSTWICK_JNI(run)(JNIEnv* env, jclass hostClass, jobjectArray args) {
    JavaVM* vm = nullptr;
    if (env->GetJavaVM(&vm) != JNI_OK)
        return hearth::kRunNoDisplay;
    const std::vector<std::string> argv = arguments(env, args);
    // Local references belong to this thread: the engine thread gets global ones.
    jobject localLoader = classLoaderOf(env, hostClass);
    jobject loader = localLoader ? env->NewGlobalRef(localLoader) : nullptr;
    env->DeleteLocalRef(localLoader);
    auto host = static_cast<jclass>(env->NewGlobalRef(hostClass));

    int status = hearth::kRunNoDisplay;
    try {
        std::thread engine([&] { status = playGame(vm, host, loader, argv); });
        engine.join();
    } catch (const std::system_error& e) {  // no C++ exception may reach the VM
        std::fprintf(stderr, "crustwick-jvm: no engine thread (%s)\n", e.what());
    }

    env->DeleteGlobalRef(host);
    if (loader)
        env->DeleteGlobalRef(loader);
    return status;
}

JNIEXPORT void JNICALL CRUSTWICK_JNI(scheduleUiTask)(JNIEnv* /*env*/, jclass /*host*/, jint task,
                                                     jfloat delaySeconds) {
    JvmHost* host = JvmHost::active();
    if (!host || !jni_exports::engineRunning()) {
        std::fprintf(stderr, "crustwick-jvm: a UI task while the game is not running; dropped\n");
        return;
    }
    host->scheduleUiTask(task, delaySeconds);
}

JNIEXPORT void JNICALL CRUSTWICK_JNI(quitGame)(JNIEnv* /*env*/, jclass /*host*/) {
    if (!jni_exports::engineRunning())
        return;
    if (native_entry::onEngineThread()) {
        hearth::Director::getInstance()->end();
    } else {
        hearth::Director::getInstance()->getScheduler()->performFunctionInMainThread(
            [] { hearth::Director::getInstance()->end(); });
    }
}

}  // extern "C"
