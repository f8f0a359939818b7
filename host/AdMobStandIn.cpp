/*
 * Answers the game's ad calls from the engine's scheduler. cache() and show() log the call with
 * its game time and queue the listener's callbacks through notifyLater(), so answers come after
 * the call has returned. A placement becomes available once its load callback has run, and show()
 * ignores it before that. Queued callbacks capture this object, so reset() and the destructor
 * unschedule them.
 */
#include "host/AdMobStandIn.h"

#include <cmath>

#include "hearth/base/GameClock.h"
#include "hearth/director/Director.h"
#include "hearth/time/Scheduler.h"

namespace {

nlohmann::json events(const auto& list) {
    auto out = nlohmann::json::array();
    for (const auto& e : list) {
        // Rounded to microseconds: 1.23456789 is dumped as 1.234568.
        nlohmann::json entry = {{"t", std::round(e.t * 1e6) / 1e6}};
        // Caches and shows are logged with an empty `what`, so just notifications carry an
        // "event".
        if (!e.what.empty())
            entry["event"] = e.what;
        entry["placement"] = e.placement;
        out.push_back(entry);
    }
    return out;
}

}  // namespace

AdMobStandIn::~AdMobStandIn() {
    if (hearth::Director* director = hearth::Director::peekInstance())
        director->getScheduler()->unscheduleAllForTarget(this);
}

void AdMobStandIn::reset(std::set<std::string> fills, int bannerPx) {
    // Goes first: a load still queued from the previous run would otherwise add its placement to
    // loaded_ after the clearing below.
    if (hearth::Director* director = hearth::Director::peekInstance())
        director->getScheduler()->unscheduleAllForTarget(this);
    listener_ = nullptr;
    fills_ = std::move(fills);
    bannerPx_ = bannerPx;
    initialised_ = false;
    bannerShown_ = false;
    loaded_.clear();
    caches_.clear();
    shows_.clear();
    notifications_.clear();
}

void AdMobStandIn::init() {
    initialised_ = true;
}

void AdMobStandIn::cache(const std::string& placement) {
    caches_.push_back({hearth::GameClock::now(), "", placement});
    // Decided now, not at delivery: a cache made before init() fails 0.5 s later even if init()
    // follows in between.
    if (initialised_ && fills_.count(placement)) {
        notifyLater(
            kLoadSeconds,
            [this, placement](AdMobListener& l) {
                // Inserted before the listener hears of it, so isAvailable() is already true
                // inside the callback and the listener can show at once.
                loaded_.insert(placement);
                l.adViewDidReceiveAd(placement);
            },
            "adViewDidReceiveAd", placement);
    } else {
        notifyLater(
            kLoadSeconds,
            [placement](AdMobListener& l) {
                l.adViewDidFailToReceiveAdWithError(placement, "no fill");
            },
            "adViewDidFailToReceiveAdWithError", placement);
    }
}

bool AdMobStandIn::isAvailable(const std::string& placement) {
    return loaded_.count(placement) > 0;
}

void AdMobStandIn::show(const std::string& placement) {
    if (!isAvailable(placement))
        return;
    shows_.push_back({hearth::GameClock::now(), "", placement});
    // The banner shows immediately, with no notification, and stays up until reset().
    if (placement == "home") {
        bannerShown_ = true;
        return;
    }
    notifyLater(
        0.0f, [placement](AdMobListener& l) { l.adViewWillPresentScreen(placement); },
        "adViewWillPresentScreen", placement);
    notifyLater(
        kFullScreenSeconds, [placement](AdMobListener& l) { l.adViewDidDismissScreen(placement); },
        "adViewDidDismissScreen", placement);
}

int AdMobStandIn::getCurrentHeight(const std::string& placement) {
    const bool banner = placement.empty() || placement == "home";
    // An empty placement also means the banner; "gameover" gives 0 even while the banner is up.
    return banner && bannerShown_ ? bannerPx_ : 0;
}

void AdMobStandIn::notifyLater(float delay, std::function<void(AdMobListener&)> notify,
                               const std::string& what, const std::string& placement) {
    hearth::Director::getInstance()->getScheduler()->scheduleOnce(
        [this, notify = std::move(notify), what, placement](float) {
            // A load completes whether or not anyone listens.
            notifications_.push_back({hearth::GameClock::now(), what, placement});
            // Takes the call when no listener is set, because `notify` must still run to update
            // loaded_. The listener is looked up at delivery, so one set after cache() still hears
            // the result.
            AdMobListener dropped;
            notify(listener_ ? *listener_ : dropped);
        },
        this, delay, false, "admob#" + std::to_string(nextKey_++));
}

nlohmann::json AdMobStandIn::dumpState() const {
    return {{"initialised", initialised_}, {"fills", fills_},
            {"caches", events(caches_)},   {"loaded", loaded_},
            {"shows", events(shows_)},     {"banner_shown", bannerShown_},
            {"banner_px", bannerPx_},      {"notifications", events(notifications_)}};
}
