/*
 * Links the game to ads, the rate popup and the host through one layer, made on first use, that
 * also listens to AdMob. Full-screen requests go through showFullAd, which counts them and at
 * intervals offers the rate popup instead; the notifications that come back mute or restore the
 * sound and record the reward. Banner notifications lead to setViewScaleRatio, which saves the
 * scene's vertical scale and animates to it. loadSDKBox has to run before AdMob can notify this
 * object.
 */
#include "game/bridge/CommanBridge.h"

#include <cstdio>

#include "game/app/Globals.h"
#include "game/app/ProductConfig.h"
#include "game/bridge/HostCalls.h"
#include "game/bridge/RatePopup.h"
#include "hearth/base/Log.h"
#include "hearth/director/Director.h"
#include "hearth/input/EventListener.h"
#include "hearth/scene/Scene.h"
#include "hearth/services/AudioEngine.h"
#include "hearth/services/UrlOpener.h"
#include "hearth/services/UserDefault.h"
#include "hearth/time/DelayTime.h"
#include "hearth/time/InstantActions.h"
#include "hearth/time/ScaleActions.h"
#include "hearth/time/Sequence.h"

namespace {

CommanBridge* gBridge = nullptr;

hearth::UserDefault* settings() {
    return hearth::UserDefault::getInstance();
}

hearth::AudioEngine* audio() {
    return hearth::AudioEngine::getInstance();
}

hearth::Scene* runningScene() {
    return hearth::Director::getInstance()->getRunningScene();
}

bool openURL(const std::string& url) {
    return hearth::UrlOpener::getInstance()->openURL(url);
}

// RFC 3986 unreserved characters stay; every other byte of the UTF-8 text becomes %XX.
std::string percentEncode(const std::string& text, const char* alsoKeep = "") {
    std::string out;
    for (const char ch : text) {
        // Without the cast a byte above 7F could be negative where char is signed, and would print
        // as more than two hex digits.
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        bool kept = unreserved;
        for (const char* k = alsoKeep; !kept && *k; ++k)
            kept = c == static_cast<unsigned char>(*k);
        if (kept) {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the terminator: a space becomes %20,
            // and a two-byte letter such as C3 A9 becomes %C3%A9.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

}  // namespace

CommanBridge* CommanBridge::getInstance() {
    if (!gBridge) {
        gBridge = new CommanBridge();
        gBridge->init();
    }
    return gBridge;
}

void CommanBridge::destroyInstance() {
    if (!gBridge)
        return;
    // The plugin does not own its listener, so it must let go of the pointer before the bridge is
    // released. The plugin itself may already be gone.
    if (AdMobPlugin* plugin = AdMobPlugin::getInstance())
        plugin->setListener(nullptr);
    gBridge->release();
    gBridge = nullptr;
}

bool CommanBridge::init() {
    if (!Layer::init())
        return false;
    // Starting at 7, three calls show ads (at 7, 8 and 9) and the fourth finds 10, the first
    // chance for the rate popup.
    fullAdCounter = 7;
    return true;
}

// --- start-up ---------------------------------------------------------------------------------

void CommanBridge::initSDKBox() {
    AdMobPlugin::initPlugin();
}

void CommanBridge::loadSDKBox() {
    // Set before caching, so that a notification raised by the cache calls already finds its
    // listener.
    AdMobPlugin::setPluginListener(this);
    AdMobPlugin::cachePlacement("gameover");
    AdMobPlugin::cachePlacement("home");
}

void CommanBridge::loadBanner() {
    callHostVoid("BannerLoad");
}

// --- full-screen ads ------------------------------------------------------------------------

void CommanBridge::showFullAd() {
    isFullAdDisplay = true;
    if (fullAdCounter == 10) {
        // Asked before the reset below, because the answer depends on the counter still being 10.
        const bool review = reviewPopUpComesNext();
        fullAdCounter = 0;
        if (review) {
            showReviewPopUp();
        } else {
            // Recurses one level only: the inner call sees 0, shows an ad and leaves 1, and the
            // addition below makes it 2. After the popup the counter ends at 1 instead.
            showFullAd();
        }
    } else {
        showOneFullAd();
    }
    fullAdCounter += 1;
}

bool CommanBridge::reviewPopUpComesNext() const {
    return fullAdCounter == 10 && settings()->getIntegerForKey("isReviewCancle") == 0;
}

// Tries the networks in a fixed order: AppLovin through the host, then AdMob if its placement is
// ready, then StartApp. The first step ends the chain only if the host call succeeds and also
// reports an ad as shown.
void CommanBridge::showOneFullAd() {
    bool shown = false;
    if (callHostBoolean("showApplovinFullAd", shown)) {
        hearth::log("Show Applovin FullAd");
        if (shown)
            return;
    }
    if (AdMobPlugin::placementAvailable("gameover")) {
        AdMobPlugin::showPlacement("gameover");
        hearth::log("Show AdMob FullAd");
        return;
    }
    bool ignored = false;
    callHostBoolean("showStartAppFullAd", ignored);
}

// --- rate popup -------------------------------------------------------------------------------

void CommanBridge::showReviewPopUp() {
    // Checked here as well as in reviewPopUpComesNext, so a direct call cannot bring the popup
    // back once an answer is stored.
    if (settings()->getIntegerForKey("isReviewCancle") != 0)
        return;
    hearth::Scene* scene = runningScene();
    if (!scene)
        return;
    if (RatePopup* popup = RatePopup::create()) {
        popup->setName("RatePopup");
        scene->addChild(popup, 5000);
    }
}

void CommanBridge::closeReviewPopUp() {
    hearth::Scene* scene = runningScene();
    if (!scene)
        return;
    // The delay runs on the scene because the popup is removed at once. isReviewRunning therefore
    // stays set for another 0.3 s after the popup has gone.
    scene->runAction(
        hearth::Sequence::create(hearth::DelayTime::create(0.3f),
                                 hearth::CallFunc::create([] { isReviewRunning = false; })));
    scene->removeChildByName("RatePopup", true);
}

void CommanBridge::rememberReviewAnswered() {
    closeReviewPopUp();
    // Unlike a 2, this value survives the next launch, so the popup stays away for good.
    settings()->setIntegerForKey("isReviewCancle", 1);
    settings()->flush();
}

void CommanBridge::Remove_ReviewPopUP() {
    closeReviewPopUp();
}

void CommanBridge::giveRate() {
    // An answer is stored only if the page opened; otherwise the popup stays up and can be used
    // again.
    if (openURL(STORE_PAGE_URL))
        rememberReviewAnswered();
}

void CommanBridge::contactUs() {
    // The store page is tried only when the mail link fails to open, and either success counts as
    // an answer.
    if (openURL(reviewMailLink()) || openURL(STORE_PAGE_URL))
        rememberReviewAnswered();
}

std::string CommanBridge::reviewMailLink() {
    // '@' is the one character of an address that must stay as it is.
    return "mailto:" + percentEncode(REVIEW_MAILBOX, "@") +
           "?subject=" + percentEncode(std::string(PRODUCT_TITLE) + " Review") +
           "&body=" + percentEncode("Write us your valuable review");
}

// --- room for a banner ------------------------------------------------------------------------

void CommanBridge::resetViewScale() {
    hearth::Scene* scene = runningScene();
    if (!scene)
        return;
    // Only the height changes, over one second; the width scale stays 1.
    scene->runAction(
        hearth::ScaleTo::create(1.0f, 1.0f, settings()->getFloatForKey("AdScaleRatio")));
}

void CommanBridge::setViewScaleRatio(float ratio, int source) {
    // While AdMob has a home banner available, a ratio from source 2 is never stored. Source 1,
    // used for AdMob's own banner, passes on to the code below.
    if (AdMobPlugin::placementAvailable("home") && source == 2) {
        if (static_cast<double>(ratio) < 0.99)
            hideBannerAd();
        return;
    }
    // An unchanged ratio skips both the save and a new scale animation.
    if (settings()->getFloatForKey("AdScaleRatio") != ratio) {
        settings()->setFloatForKey("AdScaleRatio", ratio);
        settings()->flush();
        resetViewScale();
    }
}

// Leaves `ratio` untouched on failure. The comparisons are negated so that a NaN height or screen
// size is refused too, and a zero screen height never reaches the division.
bool CommanBridge::bannerRatio(float heightPx, float& ratio) {
    const float screenHeight = CurscreenSize.height;
    // A banner may take half the window at most: a taller one would squeeze the scene past
    // the point where a child can still hit what it shows (down to nothing at all).
    if (!(screenHeight > 0.0f) || !(heightPx >= 0.0f && heightPx <= screenHeight * 0.5f)) {
        hearth::logWarning(
            "banner height %g px would leave less than half of a window %g px high; ignored",
            static_cast<double>(heightPx), static_cast<double>(screenHeight));
        return false;
    }
    // A 100 px banner in an 800 px window gives 0.875; the tallest one accepted, 400 px, gives
    // 0.5.
    ratio = 1.0f - heightPx / screenHeight;
    return true;
}

void CommanBridge::hideBannerAd() {
    setViewScaleRatio(viewScaleRatio, 2);
    callHostVoid("BannerUnLoad");
}

void CommanBridge::adViewDidReceiveAd(const std::string& name) {
    if (name != "home")
        return;
    // Shown before it is measured, because the plugin reports the height of the banner currently
    // up.
    AdMobPlugin::showPlacement("home");
    float ratio = 1.0f;
    const bool fits = bannerRatio(static_cast<float>(AdMobPlugin::bannerHeight("")), ratio);
    // The host's banner gives way to AdMob's even when AdMob reports a height we cannot use.
    hideBannerAd();
    // Comes after hideBannerAd, which may store a ratio of its own, so that AdMob's ratio is the
    // one that remains.
    if (fits)
        setViewScaleRatio(ratio, 1);
}

// A failed home banner falls back to the host's banner; failures of other placements are ignored.
void CommanBridge::adViewDidFailToReceiveAdWithError(const std::string& name, const std::string&) {
    if (name == "home")
        loadBanner();
}

// --- sound around full-screen ads -----------------------------------------------------------

void CommanBridge::adViewWillPresentScreen(const std::string& name) {
    if (name == "gameover")
        volumeOff();
}

void CommanBridge::adViewDidDismissScreen(const std::string& name) {
    if (name == "gameover") {
        volumeOn();
        // Closing the full-screen ad is what records the reward here; the bridge does not override
        // the listener's separate reward callback.
        rewardAdSuccess();
    }
}

void CommanBridge::adViewWillDismissScreen(const std::string&) {}
void CommanBridge::adViewWillLeaveApplication(const std::string&) {}

// Touches only the engine's volumes. The switches and their saved values stay as they were, so
// volumeOn can still consult isMusicOn afterwards.
void CommanBridge::volumeOff() {
    audio()->setBackgroundMusicVolume(0.0f);
    audio()->setEffectsVolume(0.0f);
}

void CommanBridge::volumeOn() {
    if (!isMusicOn)
        return;
    audio()->setBackgroundMusicVolume(0.3f);
    audio()->setEffectsVolume(1.0f);
}

// --- rewarded ads ----------------------------------------------------------------------------

void CommanBridge::rewardAdSuccess() {
    // Under this key 1 stands for success and rewardAdFailed writes 2; the flush saves it at once.
    settings()->setIntegerForKey(REWARD_AD, 1);
    settings()->flush();
}

void CommanBridge::rewardAdFailed() {
    // The host is told that no ad appeared only while isFullAdDisplay is false, and showFullAd
    // sets that flag on entry.
    if (!isFullAdDisplay)
        Ads_No_Display();
    settings()->setIntegerForKey(REWARD_AD, 2);
    settings()->flush();
}

void CommanBridge::Ads_No_Display() {
    callHostVoid("Ads_No_Display");
}

void CommanBridge::unityAdsDidClick(const std::string&) {}
void CommanBridge::unityAdsPlacementStateChanged(const std::string&, PlacementState,
                                                 PlacementState) {}
void CommanBridge::unityAdsReady(const std::string&) {}
void CommanBridge::unityAdsDidError(int, const std::string&) {}
void CommanBridge::unityAdsDidStart(const std::string&) {}

void CommanBridge::unityAdsDidFinish(const std::string&, FinishState) {
    rewardAdSuccess();
}

// --- dialogs and share -----------------------------------------------------------------------

void CommanBridge::showExitDialog() {
    callHostVoid("showExitPop");
}

void CommanBridge::showLoadingBar() {
    callHostVoid("showLoadingBar");
}

void CommanBridge::openShareSheet(const char* path) {
    // A null path goes out as an empty string, since a std::string must not be built from null.
    callHostWithString("sharePhoto", path ? path : "");
}

void CommanBridge::shareDone() {
    isShareRunning = false;
}
