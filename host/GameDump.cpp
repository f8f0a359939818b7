#include "host/GameDump.h"

#include <charconv>

#include "game/app/Globals.h"
#include "game/bridge/CommanBridge.h"
#include "host/StandInHost.h"

namespace {

/// Shortest decimal form, as the rest of the dump writes floats (0.875, not 0.875000001).
double num(float f) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    (void)ec;
    double d = 0.0;
    std::from_chars(buf, end, d);
    return d;
}

nlohmann::json size(const hearth::Size& s) {
    return nlohmann::json::array({num(s.width), num(s.height)});
}

}  // namespace

nlohmann::json gameDump(StandInHost& host) {
    return gameDump(host.admob().dumpState(), host.dumpState());
}

nlohmann::json gameDump(const nlohmann::json& admob, const nlohmann::json& host) {
    return {{"screenSize", size(screenSize)},
            {"CurscreenSize", size(CurscreenSize)},
            {"which_pizza", which_pizza},
            {"check_order", check_order},
            {"isMusicOn", isMusicOn},
            {"isSoundOn", isSoundOn},
            {"isReviewRunning", isReviewRunning},
            {"isShareRunning", isShareRunning},
            {"isFullAdDisplay", isFullAdDisplay},
            {"viewScaleRatio", num(viewScaleRatio)},
            {"fullAdCounter", CommanBridge::getInstance()->fullAdCounter},
            {"admob", admob},
            {"host", host}};
}
