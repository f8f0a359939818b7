/// The game's one gateway to the host activity and the AdMob plugin: full-screen-ad rotation
/// with the rate popup's turn, the banner squeeze of the running scene, rating, review mail,
/// exit dialog, share and the host's callbacks. A process-wide singleton layer that is never
/// added to a scene; banner heights are in pixels, ratios are fractions of the window height.
#pragma once

#include <string>

#include "game/bridge/AdMobPlugin.h"
#include "hearth/scene/Layer.h"

class CommanBridge : public hearth::Layer, public AdMobListener, public UnityAdsListener {
public:
    /// Made and initialised on first use; lives until the process ends.
    static CommanBridge* getInstance();
    /// Drops the singleton so the next getInstance starts afresh (tests, program teardown).
    static void destroyInstance();

    /// Starts the rotation at 7, so that the fourth request of a run is the popup's turn.
    bool init() override;

    // --- what the game calls -----------------------------------------------------------------
    void initSDKBox();
    void loadSDKBox();
    void showFullAd();
    /// Whether the next showFullAd opens the rate popup rather than an ad.
    bool reviewPopUpComesNext() const;
    void showExitDialog();
    void Remove_ReviewPopUP();
    void giveRate();
    void contactUs();
    void showLoadingBar();
    void openShareSheet(const char* path);

    // --- used inside the bridge and by the native entry points ------------------------------
    void showReviewPopUp();
    /// source 1: the AdMob banner; source 2: a report from the host.
    void setViewScaleRatio(float ratio, int source);
    void resetViewScale();
    void hideBannerAd();
    void loadBanner();
    void rewardAdSuccess();
    void rewardAdFailed();
    void Ads_No_Display();
    void volumeOff();
    void volumeOn();
    void shareDone();

    // --- AdMob notifications -----------------------------------------------------------------
    void adViewDidReceiveAd(const std::string& name) override;
    void adViewDidFailToReceiveAdWithError(const std::string& name,
                                           const std::string& error) override;
    void adViewWillPresentScreen(const std::string& name) override;
    void adViewDidDismissScreen(const std::string& name) override;
    void adViewWillDismissScreen(const std::string& name) override;
    void adViewWillLeaveApplication(const std::string& name) override;

    // --- Unity Ads notifications (nothing registers the bridge for them) ---------------------
    void unityAdsDidClick(const std::string& placement) override;
    void unityAdsPlacementStateChanged(const std::string& placement, PlacementState oldState,
                                       PlacementState newState) override;
    void unityAdsReady(const std::string& placement) override;
    void unityAdsDidError(int error, const std::string& message) override;
    void unityAdsDidStart(const std::string& placement) override;
    void unityAdsDidFinish(const std::string& placement, FinishState state) override;

    /// The review mail: REVIEW_MAILBOX as recipient, subject "<PRODUCT_TITLE> Review" and the
    /// body text, percent-encoded.
    static std::string reviewMailLink();
    /// 1 - heightPx / CurscreenSize height; false (logged) for a height that would leave less
    /// than half of the window (or that the window cannot hold at all).
    static bool bannerRatio(float heightPx, float& ratio);

    int fullAdCounter = 0;

protected:
    CommanBridge() = default;

private:
    /// Shows one full-screen ad: AppLovin, then AdMob's "gameover", then StartApp.
    void showOneFullAd();
    /// Shared by the three ways the popup goes away.
    void closeReviewPopUp();
    /// Rating or writing a review answers the popup for good.
    void rememberReviewAnswered();
};
