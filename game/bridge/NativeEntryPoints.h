/// The native methods the host activity calls, as plain functions named after their JNI
/// method parts (the desktop host registers them by those names). They may be called from any
/// thread: work that touches the engine runs on the engine thread, at once when called there,
/// otherwise handed over to the start of the next frame. The two identifier getters touch no
/// engine state and answer on the calling thread.
#pragma once

#include <string>

namespace native_entry {

/// The AppLovin SDK key, for the host only: never log, show or store what this returns.
std::string initScaleVal();
/// StartApp's application id.
std::string initStartApp();
/// The host banner is `heightPx` pixels high.
void resetviewscale(float heightPx);
/// The host banner is gone.
void resetviewscale1();
void rewardAdSuccessCallback();
void rewardAdFailedCallback();
void volumeOff();
void volumeOn();
/// The share sheet has finished.
void saveShareCallback();

/// Makes the calling thread the engine thread. By default it is the thread that loaded the
/// library (the process's main thread); a platform that runs the frame loop elsewhere calls
/// this from that thread before the first frame.
void setEngineThreadToCurrent();
/// True on the engine thread.
bool onEngineThread();

}  // namespace native_entry
