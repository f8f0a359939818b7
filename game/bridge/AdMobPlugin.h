/// The in-process ad-plugin layer that runs AdMob, as the bridge sees it: placements by name
/// ("gameover" full-screen, "home" banner), banner heights in pixels. One implementation is
/// registered process-wide by its owner (the desktop host, a test); none means no ads at all.
#pragma once

#include <string>

/// AdMob notifications. They must reach the game on the engine's main thread; an
/// implementation that learns of them elsewhere hands them over first.
class AdMobListener {
public:
    virtual ~AdMobListener() = default;

    virtual void adViewDidReceiveAd(const std::string& name) { (void)name; }
    virtual void adViewDidFailToReceiveAdWithError(const std::string& name,
                                                   const std::string& error) {
        (void)name;
        (void)error;
    }
    virtual void adViewWillPresentScreen(const std::string& name) { (void)name; }
    virtual void adViewDidDismissScreen(const std::string& name) { (void)name; }
    virtual void adViewWillDismissScreen(const std::string& name) { (void)name; }
    virtual void adViewWillLeaveApplication(const std::string& name) { (void)name; }
    /// A rewarded placement paid out `amount` of `currency`.
    virtual void reward(const std::string& name, const std::string& currency, double amount) {
        (void)name;
        (void)currency;
        (void)amount;
    }
};

/// Unity Ads notifications of the same plugin layer. The game never registers for them; the
/// interface exists so the bridge can answer them if a host ever does.
class UnityAdsListener {
public:
    /// Unity Ads' placement states and finish states, by their plugin values.
    enum class PlacementState { Ready, NotAvailable, Disabled, Waiting, NoFill };
    enum class FinishState { Error, Skipped, Completed };

    virtual ~UnityAdsListener() = default;

    virtual void unityAdsDidClick(const std::string& placement) { (void)placement; }
    virtual void unityAdsPlacementStateChanged(const std::string& placement,
                                               PlacementState oldState, PlacementState newState) {
        (void)placement;
        (void)oldState;
        (void)newState;
    }
    virtual void unityAdsReady(const std::string& placement) { (void)placement; }
    virtual void unityAdsDidError(int error, const std::string& message) {
        (void)error;
        (void)message;
    }
    virtual void unityAdsDidStart(const std::string& placement) { (void)placement; }
    virtual void unityAdsDidFinish(const std::string& placement, FinishState state) {
        (void)placement;
        (void)state;
    }
};

/// The AdMob side of the plugin layer. The static helpers forward to the registered
/// implementation and do nothing (or report "not available", height 0) when none is set.
class AdMobPlugin {
public:
    virtual ~AdMobPlugin() = default;

    virtual void init() = 0;
    /// Not owned; null unregisters.
    virtual void setListener(AdMobListener* listener) = 0;
    virtual void cache(const std::string& placement) = 0;
    virtual bool isAvailable(const std::string& placement) = 0;
    virtual void show(const std::string& placement) = 0;
    /// Height in pixels of the banner currently shown for `placement` ("" = whichever is up).
    virtual int getCurrentHeight(const std::string& placement) = 0;

    /// Registers the process-wide implementation (not owned; null removes it).
    static void setInstance(AdMobPlugin* plugin) { instanceSlot() = plugin; }
    static AdMobPlugin* getInstance() { return instanceSlot(); }

    // Null-safe forwarding used by the bridge.
    static void initPlugin() {
        if (auto* p = getInstance()) {
            p->init();
        }
    }
    static void setPluginListener(AdMobListener* listener) {
        if (auto* p = getInstance()) {
            p->setListener(listener);
        }
    }
    static void cachePlacement(const std::string& placement) {
        if (auto* p = getInstance()) {
            p->cache(placement);
        }
    }
    static bool placementAvailable(const std::string& placement) {
        auto* p = getInstance();
        return p != nullptr && p->isAvailable(placement);
    }
    static void showPlacement(const std::string& placement) {
        if (auto* p = getInstance()) {
            p->show(placement);
        }
    }
    static int bannerHeight(const std::string& placement) {
        auto* p = getInstance();
        return p != nullptr ? p->getCurrentHeight(placement) : 0;
    }

private:
    static AdMobPlugin*& instanceSlot() {
        static AdMobPlugin* instance = nullptr;
        return instance;
    }
};
