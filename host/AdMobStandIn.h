/// The desktop's stand-in for the AdMob plugin: placements fill or not as the host options
/// say, a shown full-screen ad "closes" 2 s later, the banner has a fixed height in pixels.
/// Owned by the desktop host, registered process-wide for the run; main thread, game seconds.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/bridge/AdMobPlugin.h"

class AdMobStandIn : public AdMobPlugin {
public:
    /// How long a cache takes to fill (or fail), and a full-screen ad stays up.
    static constexpr float kLoadSeconds = 0.5f;
    static constexpr float kFullScreenSeconds = 2.0f;

    AdMobStandIn() = default;
    ~AdMobStandIn() override;

    /// Starts a run afresh: nothing initialised, cached or shown; `fills` are the placements
    /// that load when cached, `bannerPx` the height the "home" banner reports.
    void reset(std::set<std::string> fills, int bannerPx);

    void init() override;
    void setListener(AdMobListener* listener) override { listener_ = listener; }
    /// Fills (adViewDidReceiveAd) or fails 0.5 s later.
    void cache(const std::string& placement) override;
    /// True once a cache of the placement has filled; showing does not use it up.
    bool isAvailable(const std::string& placement) override;
    /// "gameover": presents on the next frame and dismisses 2 s later; "home": the banner.
    void show(const std::string& placement) override;
    int getCurrentHeight(const std::string& placement) override;

    /// What the dump shows: initialised, fills, caches, loaded placements, shows, banner and
    /// every notification with its game time.
    nlohmann::json dumpState() const;

private:
    struct Event {
        double t;
        std::string what, placement;
    };
    /// Delivers a notification on the engine's main thread, never inside the game's call.
    void notifyLater(float delay, std::function<void(AdMobListener&)> notify,
                     const std::string& what, const std::string& placement);

    AdMobListener* listener_ = nullptr;
    std::set<std::string> fills_;
    int bannerPx_ = 90;
    bool initialised_ = false;
    bool bannerShown_ = false;
    std::set<std::string> loaded_;
    std::vector<Event> caches_, shows_, notifications_;
    unsigned nextKey_ = 0;
};
