/*
 * Turns `--host KEY=VALUE` flags into a HostOptions and supplies the link opener that acts on one
 * of them. parseHostOptions() splits a flag at its first '=', picks the branch for the key and
 * stops at the first error, taking the accepted values for its message from kKeys. The number
 * parsers accept a text only if all of it was consumed.
 */
#include "host/HostOptions.h"

#include <charconv>
#include <cmath>

namespace {

constexpr int kMaxBannerPx = 16384;

struct Key {
    const char* name;
    const char* values;
};
// Feeds the messages and the summary only. The accepted keys and values are tested separately in
// parseHostOptions(), so a new key or value has to be added in both places.
constexpr Key kKeys[] = {
    {"applovin", "none|shown|missing"},
    {"startapp", "present|missing"},
    {"admob", "none or a comma list of gameover,home"},
    {"admob_banner_px", "pixels, 0 to 16384"},
    {"host_banner_px", "pixels, 0 to 16384"},
    {"open_url", "ok|fail|mail_fail"},
    {"exit", "stay|leave"},
    {"share", "manual|auto"},
};

const char* valuesOf(const std::string& key) {
    for (const Key& k : kKeys) {
        if (key == k.name)
            return k.values;
    }
    return "";
}

bool parsePixels(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // `ptr == end` rejects trailing text: "90px" parses as 90 but stops at the 'p'. A number out
    // of range is refused yet already stored: "20000" leaves 20000 in `out`.
    return !text.empty() && ec == std::errc() && ptr == end && out >= 0 && out <= kMaxBannerPx;
}

bool startsWith(const std::string& s, const char* prefix) {
    // Searching backwards from position 0 can match only at the start, so the rest of the string
    // is not scanned.
    return s.rfind(prefix, 0) == 0;
}

bool parsePlacements(const std::string& text, std::set<std::string>& out) {
    out.clear();
    // "none" counts only as the whole value; "none,home" fails on its first item.
    if (text == "none")
        return true;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // For "gameover,home" the comma is at 8, giving "gameover", and the next round starts at
        // 9. There `comma` is npos and substr() cuts the huge length down to what is left, "home".
        // An empty item, as in "home,", is refused.
        const std::string item = text.substr(start, comma - start);
        if (item != "gameover" && item != "home")
            return false;
        out.insert(item);
        if (comma == std::string::npos)
            return true;
        start = comma + 1;
    }
}

}  // namespace

std::string hostOptionsSummary() {
    std::string text;
    for (const Key& k : kKeys)
        text += std::string(text.empty() ? "" : ", ") + k.name;
    return text;
}

bool parseHostOptions(const std::vector<std::string>& flags, HostOptions& o, std::string& error) {
    for (const std::string& flag : flags) {
        const std::size_t eq = flag.find('=');
        const std::string key = flag.substr(0, eq);
        // Without '=' the whole flag is the key and the value is empty, so a bare "exit" is
        // reported as a bad value, not as an unknown key.
        const std::string value = eq == std::string::npos ? "" : flag.substr(eq + 1);
        bool ok = true;
        if (key == "applovin") {
            ok = value == "none" || value == "shown" || value == "missing";
            // Stored before `ok` is checked, so a bad value leaves the default here. After a false
            // return the options are partly filled and should be discarded.
            o.applovin = value == "shown"     ? HostOptions::AppLovin::Shown
                         : value == "missing" ? HostOptions::AppLovin::Missing
                                              : HostOptions::AppLovin::None;
        } else if (key == "startapp") {
            ok = value == "present" || value == "missing";
            o.startAppPresent = value != "missing";
        } else if (key == "admob") {
            ok = parsePlacements(value, o.admobPlacements);
        } else if (key == "admob_banner_px") {
            ok = parsePixels(value, o.admobBannerPx);
        } else if (key == "host_banner_px") {
            // Parsed into a plain int because the option is optional: an explicit 0 is a banner of
            // height 0, which differs from no flag at all.
            int px = 0;
            ok = parsePixels(value, px);
            o.hostBannerPx = px;
        } else if (key == "open_url") {
            ok = value == "ok" || value == "fail" || value == "mail_fail";
            o.openUrl = value == "fail"        ? HostOptions::OpenUrl::Fail
                        : value == "mail_fail" ? HostOptions::OpenUrl::MailFail
                                               : HostOptions::OpenUrl::Ok;
        } else if (key == "exit") {
            ok = value == "stay" || value == "leave";
            o.exitLeaves = value == "leave";
        } else if (key == "share") {
            ok = value == "manual" || value == "auto";
            o.shareAuto = value == "auto";
        } else {
            error = "unknown --host key '" + key + "' (keys: " + hostOptionsSummary() + ")";
            return false;
        }
        if (!ok) {
            error = "bad value '" + value + "' for --host " + key + " (" + valuesOf(key) + ")";
            return false;
        }
    }
    return true;
}

hearth::UrlOpener::Handler headlessUrlOpener(HostOptions::OpenUrl mode) {
    return [mode](const std::string& url) {
        const bool mail = startsWith(url, "mailto:");
        // Other schemes are refused before the mode counts, so even Ok does not "open" them.
        if (!mail && !startsWith(url, "https://") && !startsWith(url, "http://"))
            return false;
        switch (mode) {
            case HostOptions::OpenUrl::Ok:
                return true;
            case HostOptions::OpenUrl::Fail:
                return false;
            case HostOptions::OpenUrl::MailFail:
                return !mail;
        }
        // Reached only if `mode` holds none of the enumerators.
        return false;
    };
}

bool parseBannerHeight(const std::string& text, float& heightPx) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, heightPx);
    // from_chars also reads "inf" and "nan" into a float, hence the finiteness test. "12.5" and
    // "1e3" are accepted, "12.5px" and "-1" are not.
    return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(heightPx) &&
           heightPx >= 0.0f;
}
