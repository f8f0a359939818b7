/*
 * Assembles one JSON object from the game's globals, the bridge's ad counter and the two host
 * parts. The overload taking a StandInHost merely fetches those parts and hands them to the other,
 * so the keys are the same whichever host supplies the state.
 */
#include "host/GameDump.h"

#include "game/app/Globals.h"
#include "game/bridge/CommanBridge.h"
#include "hearth/runner/Dump.h"
#include "host/StandInHost.h"

namespace {

// A two-element array, width first; both numbers go through dumpNumber like viewScaleRatio below.
nlohmann::json size(const hearth::Size& s) {
    return nlohmann::json::array({hearth::dumpNumber(s.width), hearth::dumpNumber(s.height)});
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
            {"viewScaleRatio", hearth::dumpNumber(viewScaleRatio)},
            {"fullAdCounter", CommanBridge::getInstance()->fullAdCounter},
            {"admob", admob},
            {"host", host}};
}
