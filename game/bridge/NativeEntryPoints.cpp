/*
 * Receives the host's calls, which may come from any thread, and carries them to the bridge on the
 * engine's thread. The two functions that return configuration strings answer directly, since they
 * touch no shared state.
 */
#include "game/bridge/NativeEntryPoints.h"

#include <atomic>
#include <functional>
#include <thread>

#include "game/app/ProductConfig.h"
#include "game/bridge/CommanBridge.h"
#include "hearth/director/Director.h"
#include "hearth/time/Scheduler.h"

namespace native_entry {
namespace {

// Set during static initialisation, which runs on the thread that loads the library.
std::atomic<std::thread::id> gEngineThread{std::this_thread::get_id()};

// Work runs before the return on the engine's thread but is only queued from elsewhere, so callers
// cannot count on its effect, and lambdas must capture by value.
void onEngine(std::function<void()> work) {
    if (onEngineThread()) {
        work();
    } else {
        hearth::Director::getInstance()->getScheduler()->performFunctionInMainThread(
            std::move(work));
    }
}

CommanBridge* bridge() {
    return CommanBridge::getInstance();
}

}  // namespace

void setEngineThreadToCurrent() {
    // Needed when the engine runs on a different thread from the one that loaded the library.
    gEngineThread = std::this_thread::get_id();
}

bool onEngineThread() {
    return std::this_thread::get_id() == gEngineThread.load();
}

std::string initScaleVal() {
    return APLOVIN_SDK_KEY;
}

std::string initStartApp() {
    return STARTAPP_APP_ID;
}

void resetviewscale(float heightPx) {
    // The ratio is worked out inside the lambda because it reads CurscreenSize, a plain global of
    // the engine's thread.
    onEngine([heightPx] {
        float ratio = 1.0f;
        if (CommanBridge::bannerRatio(heightPx, ratio))
            bridge()->setViewScaleRatio(ratio, 2);
    });
}

void resetviewscale1() {
    // Full height again, unless AdMob's banner is available, in which case the bridge ignores the
    // report.
    onEngine([] { bridge()->setViewScaleRatio(1.0f, 2); });
}

void rewardAdSuccessCallback() {
    onEngine([] { bridge()->rewardAdSuccess(); });
}

void rewardAdFailedCallback() {
    onEngine([] { bridge()->rewardAdFailed(); });
}

void volumeOff() {
    onEngine([] { bridge()->volumeOff(); });
}

void volumeOn() {
    onEngine([] { bridge()->volumeOn(); });
}

void saveShareCallback() {
    onEngine([] { bridge()->shareDone(); });
}

}  // namespace native_entry
