/*
 * Plays the host activity for one run at a time. configure() parses the flags, resets the state,
 * registers the methods the game calls and asks for the ad ids; the answers go back through
 * native_entry. Those with a delay pass through later(), which ties them to this object so that
 * shutdown() can drop them. With a player the HostShell does the visible part, otherwise the
 * options decide. Busy indicators and share sheets are numbered, so a late timer or callback
 * cannot end a newer one.
 */
#include "host/StandInHost.h"

#include "game/app/Globals.h"
#include "game/app/ProductConfig.h"
#include "game/bridge/NativeEntryPoints.h"
#include "hearth/base/Log.h"
#include "hearth/director/Director.h"
#include "hearth/runner/RunnerCore.h"
#include "hearth/services/HostRegistry.h"
#include "hearth/services/UrlOpener.h"
#include "hearth/time/Scheduler.h"

using hearth::HostValue;

StandInHost::~StandInHost() {
    shutdown();
}

void StandInHost::registerEntries(hearth::RunnerCore& runner) {
    // This entry and the next do the same: either one asks for both ids again.
    runner.registerHostEntry("initScaleVal", [this](const std::string&) { askForSdkIds(); });
    runner.registerHostEntry("initStartApp", [this](const std::string&) { askForSdkIds(); });
    runner.registerHostEntry("resetviewscale", [](const std::string& arg) {
        float heightPx = 0.0f;
        if (!parseBannerHeight(arg, heightPx)) {
            hearth::logWarning("host resetviewscale: '%s' is not a banner height in pixels",
                               arg.c_str());
            return;
        }
        native_entry::resetviewscale(heightPx);
    });
    runner.registerHostEntry("resetviewscale1",
                             [](const std::string&) { native_entry::resetviewscale1(); });
    runner.registerHostEntry("rewardAdSuccessCallback",
                             [](const std::string&) { native_entry::rewardAdSuccessCallback(); });
    runner.registerHostEntry("rewardAdFailedCallback",
                             [](const std::string&) { native_entry::rewardAdFailedCallback(); });
    runner.registerHostEntry("volumeOff", [](const std::string&) { native_entry::volumeOff(); });
    runner.registerHostEntry("volumeOn", [](const std::string&) { native_entry::volumeOn(); });
    // The script speaks for the share sheet: it closes whatever the host has open.
    runner.registerHostEntry("saveShareCallback", [this](const std::string&) { finishShare(0); });
}

bool StandInHost::configure(const hearth::RunOptions& runOptions, std::string& error) {
    // Parsed into a local so that a bad flag leaves the current options and state untouched.
    HostOptions parsed;
    if (!parseHostOptions(runOptions.hostOptions, parsed, error))
        return false;
    options_ = parsed;
    // Set before endBusy(), which goes through playerShell() and so must already know whether this
    // run has a player.
    headless_ = runOptions.headless;
    endBusy();
    sharing_.reset();
    bannerLoaded_ = exitDialogOpen_ = false;
    appLovinKeyReceived_ = startAppIdReceived_ = false;

    admob_.reset(options_.admobPlacements, options_.admobBannerPx);
    AdMobPlugin::setInstance(&admob_);
    registerHostMethods();
    // In a window the runner's opener stays: SDL hands the link to xdg-open as its one
    // argument, with no shell in between.
    if (headless_)
        hearth::UrlOpener::getInstance()->setHandler(headlessUrlOpener(options_.openUrl));
    askForSdkIds();
    return true;
}

// Runs at the program's end and again from the destructor, so its steps have to bear repeating.
// With a player, endBusy() calls the shell, which must therefore outlive this host.
void StandInHost::shutdown() {
    if (AdMobPlugin::getInstance() == &admob_)
        AdMobPlugin::setInstance(nullptr);
    if (hearth::Director* director = hearth::Director::peekInstance())
        director->getScheduler()->unscheduleAllForTarget(this);
    endBusy();
}

void StandInHost::registerHostMethods() {
    hearth::HostRegistry* registry = hearth::HostRegistry::getInstance();
    auto add = [registry](const char* name, const char* signature,
                          hearth::HostRegistry::Function fn) {
        registry->registerStaticMethod(AppActivityClassName, name, signature, std::move(fn));
    };
    auto remove = [registry](const char* name, const char* signature) {
        registry->unregisterStaticMethod(AppActivityClassName, name, signature);
    };
    if (options_.applovin == HostOptions::AppLovin::Missing) {
        // Removed rather than just not added: the registry is shared, and an earlier configure()
        // with other options may have registered the method.
        remove("showApplovinFullAd", "()Z");
    } else {
        const bool shown = options_.applovin == HostOptions::AppLovin::Shown;
        add("showApplovinFullAd", "()Z", [shown](const auto&) { return HostValue{shown}; });
    }
    if (options_.startAppPresent) {
        add("showStartAppFullAd", "()Z", [](const auto&) { return HostValue{true}; });
    } else {
        remove("showStartAppFullAd", "()Z");
    }
    add("BannerLoad", "()V", [this](const auto&) {
        bannerLoad();
        return HostValue{};
    });
    add("BannerUnLoad", "()V", [this](const auto&) {
        bannerLoaded_ = false;
        return HostValue{};
    });
    add("Ads_No_Display", "()V", [](const auto&) { return HostValue{}; });
    add("showExitPop", "()V", [this](const auto&) {
        showExitPop();
        return HostValue{};
    });
    add("showLoadingBar", "()V", [this](const auto&) {
        showLoadingBar();
        return HostValue{};
    });
    add("sharePhoto", "(Ljava/lang/String;)V", [this](const std::vector<HostValue>& args) {
        // A missing or non-string argument becomes an empty path, and the share still goes ahead.
        const std::string* path = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
        sharePhoto(path ? *path : std::string());
        return HostValue{};
    });
}

void StandInHost::askForSdkIds() {
    // The key goes to the ad network's start-up and nowhere else: not kept, logged or dumped.
    appLovinKeyReceived_ = !native_entry::initScaleVal().empty();
    startAppIdReceived_ = !native_entry::initStartApp().empty();
}

void StandInHost::bannerLoad() {
    bannerLoaded_ = true;
    // Without host_banner_px the load is recorded but no height is reported.
    if (const std::optional<int> px = options_.hostBannerPx) {
        later(0.0f, [this, px] {
            // Checked again at delivery, since BannerUnLoad may have come in the meantime.
            if (bannerLoaded_)
                native_entry::resetviewscale(static_cast<float>(*px));
        });
    }
}

void StandInHost::showExitPop() {
    // Further requests before the question is put are dropped, so one frame asks once.
    if (exitDialogOpen_)
        return;
    exitDialogOpen_ = true;
    later(0.0f, [this] {
        // Cleared before asking, so the flag covers only the wait for the callback and not the
        // time the question is open.
        exitDialogOpen_ = false;
        if (HostShell* shell = playerShell()) {
            if (shell->askToLeave())
                shell->leave();
        } else if (options_.exitLeaves) {
            // Reached when headless, and also in a window that has no shell.
            hearth::Director::getInstance()->end();
        }
    });
}

void StandInHost::showLoadingBar() {
    busy_ = true;
    if (HostShell* shell = playerShell())
        shell->showBusy();
    const unsigned number = ++busyNumber_;
    later(kBusyTimeoutSeconds, [this, number] {
        // Only the newest request's timer counts. Calls at 0 s and 3 s get numbers 1 and 2: at 5 s
        // the first timer finds 2 and does nothing, at 8 s the second ends the indicator. An open
        // share sheet keeps it up until finishShare().
        if (number == busyNumber_ && !sharing_)
            endBusy();
    });
}

void StandInHost::sharePhoto(const std::string& path) {
    sharing_ = path;
    const unsigned share = ++shareNumber_;
    if (HostShell* shell = playerShell()) {
        // The sheet counts as open from the call itself, though the shell hears of it a step
        // later. `done` carries this share's number, so it can be matched when it finally runs.
        later(0.0f, [this, shell, share, path] {
            shell->sharePicture(path, [this, share] { finishShare(share); });
        });
    } else if (options_.shareAuto) {
        // With neither a shell nor share=auto the sheet stays open until a script calls
        // saveShareCallback.
        later(kAutoShareSeconds, [this, share] { finishShare(share); });
    }
}

void StandInHost::finishShare(unsigned share) {
    // Sheet numbers start at 1, leaving 0 for the script, which skips this test and notifies the
    // game even with no sheet open. If a script closes sheet 1 and sheet 2 opens, a late callback
    // for 1 fails 1 == 2 and is ignored.
    if (share != 0 && (share != shareNumber_ || !sharing_))
        return;  // that sheet was closed already
    // Cleared before the game is told, so a new share started from inside the callback is not
    // wiped out here.
    sharing_.reset();
    endBusy();
    native_entry::saveShareCallback();
}

void StandInHost::endBusy() {
    // The flag is kept headless too, where no shell is called, so the dump can report it.
    busy_ = false;
    if (HostShell* shell = playerShell())
        shell->hideBusy();
}

void StandInHost::later(float delay, std::function<void()> fn) {
    // Scheduled with this object as target, which is what lets shutdown() cancel it; the counter
    // gives each call its own key.
    hearth::Director::getInstance()->getScheduler()->scheduleOnce(
        [fn = std::move(fn)](float) { fn(); }, this, delay, false,
        "host#" + std::to_string(nextKey_++));
}

nlohmann::json StandInHost::dumpState() const {
    return {{"banner_loaded", bannerLoaded_},
            {"busy", busy_},
            {"share_open", sharing_ ? nlohmann::json(*sharing_) : nullptr},
            {"applovin_key_received", appLovinKeyReceived_},
            {"startapp_id_received", startAppIdReceived_}};
}
