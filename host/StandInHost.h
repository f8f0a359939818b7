/// The stand-in for the host activity that both programs (desktop and browser) run with: the
/// static methods the bridge calls (in hearth's host registry), the bridge's native entry
/// points for scripts, the AdMob stand-in, and with a player the platform's exit question,
/// share and busy indicator (HostShell). Headless, every call is only recorded and --host
/// flags say how it answers. One per program; main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "host/AdMobStandIn.h"
#include "host/HostOptions.h"
#include "host/HostShell.h"

namespace hearth {
class RunnerCore;
struct RunOptions;
}  // namespace hearth

class StandInHost {
public:
    /// A busy indicator that no share sheet follows (the capture failed) goes after this.
    static constexpr float kBusyTimeoutSeconds = 5.0f;
    /// share=auto: the share sheet finishes by itself this long after it opens.
    static constexpr float kAutoShareSeconds = 1.0f;

    StandInHost() = default;
    ~StandInHost();
    StandInHost(const StandInHost&) = delete;
    StandInHost& operator=(const StandInHost&) = delete;

    /// The bridge's native entry points under their method parts, for `host ENTRY [ARG]`.
    void registerEntries(hearth::RunnerCore& runner);
    /// The runner's options hook: reads the --host flags (false with `error` on a bad one),
    /// then sets the host up for the run and asks for the ad networks' ids as the activity
    /// does when it starts.
    bool configure(const hearth::RunOptions& options, std::string& error);
    /// What a player sees (not used headless); null shows nothing. Set before configure().
    void setShell(HostShell* shell) { shell_ = shell; }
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
    HostShell* playerShell() const { return headless_ ? nullptr : shell_; }
    /// Runs `fn` on the engine's main thread after `delay` game seconds (0: the next frame), so
    /// that no answer reaches the game inside its own call.
    void later(float delay, std::function<void()> fn);

    HostOptions options_;
    bool headless_ = true;
    AdMobStandIn admob_;
    HostShell* shell_ = nullptr;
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
