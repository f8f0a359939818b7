/// The desktop in place of the host activity: the static methods the bridge calls (in
/// hearth's host registry), the bridge's native entry points for scripts, the AdMob stand-in,
/// and in a window the real exit dialog, share box and busy cursor. Headless, every call is
/// only recorded and --host flags say how it answers. One per program; main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "desktop/AdMobStandIn.h"
#include "desktop/HostOptions.h"
#include "hearth/platform/BusyCursor.h"

namespace hearth {
class RunnerCore;
struct RunOptions;
}  // namespace hearth

class DesktopHost {
public:
    /// A busy indicator that no share sheet follows (the capture failed) goes after this.
    static constexpr float kBusyTimeoutSeconds = 5.0f;
    /// share=auto: the share sheet finishes by itself this long after it opens.
    static constexpr float kAutoShareSeconds = 1.0f;

    DesktopHost() = default;
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    /// The bridge's native entry points under their method parts, for `host ENTRY [ARG]`.
    void registerEntries(hearth::RunnerCore& runner);
    /// The runner's options hook: reads the --host flags (false with `error` on a bad one),
    /// then sets the host up for the run and asks for the ad networks' ids as the activity
    /// does when it starts.
    bool configure(const hearth::RunOptions& options, std::string& error);
    /// Withdraws the ad stand-in (the program's end).
    void shutdown();

    const HostOptions& options() const { return options_; }
    AdMobStandIn& admob() { return admob_; }
    /// The host's side for the dump: banner, busy indicator, open share sheet, ids received.
    nlohmann::json dumpState() const;

private:
    void registerHostMethods();
    void askForSdkIds();
    void bannerLoad();
    void showExitPop();
    void showLoadingBar();
    void sharePhoto(const std::string& path);
    /// The share sheet `share` (0: whichever is open) closed: the busy indicator goes and the
    /// game hears of it.
    void finishShare(unsigned share);
    void endBusy();
    /// Runs `fn` on the engine's main thread after `delay` game seconds (0: the next frame), so
    /// that no answer reaches the game inside its own call.
    void later(float delay, std::function<void()> fn);

    HostOptions options_;
    bool headless_ = true;
    AdMobStandIn admob_;
    hearth::BusyCursor busyCursor_;
    bool busy_ = false;
    unsigned busyNumber_ = 0;
    std::optional<std::string> sharing_;  // the picture on the open share sheet
    unsigned shareNumber_ = 0;
    bool bannerLoaded_ = false;
    bool exitDialogOpen_ = false;
    bool appLovinKeyReceived_ = false;
    bool startAppIdReceived_ = false;
    unsigned nextKey_ = 0;
};
