/// How the desktop's stand-in host and ad plugin behave, from the program's repeated
/// `--host KEY=VALUE` flags. Parsed once per run by the desktop host; heights in pixels.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "hearth/services/UrlOpener.h"

struct HostOptions {
    enum class AppLovin { None, Shown, Missing };
    enum class OpenUrl { Ok, Fail, MailFail };

    /// none: the host has the method and shows nothing; shown: it shows an ad; missing: no method.
    AppLovin applovin = AppLovin::None;
    bool startAppPresent = true;
    /// AdMob placements that fill once cached ("gameover", "home").
    std::set<std::string> admobPlacements;
    int admobBannerPx = 90;
    /// The host banner's height, reported through resetviewscale after "BannerLoad".
    std::optional<int> hostBannerPx;
    OpenUrl openUrl = OpenUrl::Ok;
    bool exitLeaves = false;
    /// auto: the share sheet finishes by itself 1 s after it opens (headless only).
    bool shareAuto = false;
};

/// Applies each "KEY=VALUE" in order (a later key wins). False with `error` naming the flag
/// on an unknown key or a bad value.
bool parseHostOptions(const std::vector<std::string>& flags, HostOptions& options,
                      std::string& error);

/// The keys, "applovin, startapp, ...", for usage messages.
std::string hostOptionsSummary();

/// Headless no link leaves the process: whether one "opened" is what `mode` says. Only web and
/// mail links ever open, as in a window.
hearth::UrlOpener::Handler headlessUrlOpener(HostOptions::OpenUrl mode);

/// A host banner height as a script's `host resetviewscale PIXELS` gives it: a finite number of
/// pixels, not negative. False for anything else.
bool parseBannerHeight(const std::string& text, float& heightPx);
