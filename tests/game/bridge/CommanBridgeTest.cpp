/*
 * Drives the bridge between the game and its ad networks, host methods and links, using the fake
 * plugin and registered host methods of the fixture. One group follows a full-screen ad request
 * through the counter, the review popup and the chain of networks. Others cover the rate and mail
 * links, the banner heights that squeeze the scene, and the sound and reward state around ads. The
 * bridge is a singleton that the fixture destroys around a test, so the counter starts afresh.
 * Time moves only when a test advances the harness, which is how delays and animations are checked
 * halfway.
 */
#include "game/bridge/CommanBridge.h"

#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "game/app/ProductConfig.h"
#include "game/bridge/NativeEntryPoints.h"
#include "hearth/input/EventDispatcher.h"
#include "hearth/input/EventListener.h"
#include "hearth/input/Touch.h"
#include "hearth/services/AudioEngine.h"
#include "hearth/services/JniHelper.h"
#include "hearth/services/UrlOpener.h"

namespace {

using CommanBridgeTest = BridgeFixture;

// Requests 1-3 show ads, 4 offers the popup, then every tenth; each popup is closed again.
TEST_F(CommanBridgeTest, RotationOffersThePopupOnTheFourthAndEveryTenthRequestAfter) {
    // With an ad available, a first request leaves the counter at 8, so three ads bring it to 10,
    // and a request that finds 10 takes the popup's turn. The nine requests after that show ads
    // again, which puts the next popups at 14 and 24.
    admob.available = {"gameover"};
    std::vector<int> popupTurns;
    for (int request = 1; request <= 24; ++request) {
        const std::size_t adsBefore = admob.shown.size();
        bridge()->showFullAd();
        if (popup()) {
            popupTurns.push_back(request);
            EXPECT_EQ(admob.shown.size(), adsBefore) << "request " << request;
            // Closed at once, so that popup() finds nothing in the next round unless a new one was
            // opened.
            bridge()->Remove_ReviewPopUP();
        } else {
            EXPECT_EQ(admob.shown.size(), adsBefore + 1) << "request " << request;
        }
    }
    EXPECT_EQ(popupTurns, (std::vector<int>{4, 14, 24}));
    // Closing the popup this way does not count as an answer, which is why later turns still offer
    // it.
    EXPECT_EQ(settings()->getIntegerForKey("isReviewCancle"), 0);
    EXPECT_TRUE(isFullAdDisplay);
}

TEST_F(CommanBridgeTest, AnsweredReviewShowsAnAdOnEveryRequest) {
    // A stored 1 means the review was answered, so the popup is no longer offered.
    settings()->setIntegerForKey("isReviewCancle", 1);
    admob.available = {"gameover"};
    for (int request = 1; request <= 14; ++request) {
        bridge()->showFullAd();
        EXPECT_EQ(popup(), nullptr) << "request " << request;
        if (request == 4) {
            // The popup's turn becomes a nested request that shows the ad.
            EXPECT_EQ(bridge()->fullAdCounter, 2);
        }
    }
    EXPECT_EQ(admob.shown.size(), 14u);
}

// The first four flags set the networks up; the remaining members are the expected calls and log
// lines.
struct NetworkCase {
    const char* name;
    bool applovinFound, applovinShows, gameoverAvailable, startAppFound;
    std::size_t applovinCalls, admobShows, startAppCalls;
    bool applovinLogged, admobLogged;
};
// GoogleTest finds this overload through the type's namespace and prints the name instead of the
// raw bytes of the case.
void PrintTo(const NetworkCase& c, std::ostream* os) {
    *os << c.name;
}

class CommanBridgeNetworks : public BridgeFixture,
                             public ::testing::WithParamInterface<NetworkCase> {};

TEST_P(CommanBridgeNetworks, OneAdFromTheFirstNetworkThatHasOne) {
    const NetworkCase c = GetParam();
    // A host method is registered only when the case says it is found, so the other cases run into
    // a missing method. The bridge has to pass over that without a warning.
    if (c.applovinFound)
        hostMethod("showApplovinFullAd", "()Z", c.applovinShows);
    if (c.startAppFound)
        hostMethod("showStartAppFullAd", "()Z", true);
    if (c.gameoverAvailable)
        admob.available = {"gameover"};

    bridge()->showFullAd();

    EXPECT_EQ(hostCalls("showApplovinFullAd"), c.applovinCalls);
    EXPECT_EQ(admob.shown.size(), c.admobShows);
    EXPECT_EQ(hostCalls("showStartAppFullAd"), c.startAppCalls);
    EXPECT_EQ(h.logContains("Show Applovin FullAd"), c.applovinLogged);
    EXPECT_EQ(h.logContains("Show AdMob FullAd"), c.admobLogged);
    // Nothing shown still counts.
    EXPECT_EQ(bridge()->fullAdCounter, 8);
    EXPECT_EQ(h.warnings(), 0);
}

// The order is AppLovin, AdMob, StartApp. In the second case AppLovin is called but returns false,
// so AdMob shows its ad and StartApp is not reached. In the third the AppLovin method is missing
// and AdMob has nothing, so StartApp gets the call.
INSTANTIATE_TEST_SUITE_P(
    Order, CommanBridgeNetworks,
    ::testing::Values(
        NetworkCase{"AppLovinShows", true, true, true, true, 1, 0, 0, true, false},
        NetworkCase{"AppLovinEmptyThenAdMob", true, false, true, true, 1, 1, 0, true, true},
        NetworkCase{"AppLovinMissingNoAdMob", false, false, false, true, 0, 0, 1, false, false},
        NetworkCase{"NoNetworkAtAll", false, false, false, false, 0, 0, 0, false, false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(CommanBridgeTest, NoNetworkStillCountsTowardsThePopup) {
    // No ad can be shown here, yet these three requests still move the counter up to the popup's
    // turn.
    for (int request = 1; request <= 3; ++request)
        bridge()->showFullAd();
    EXPECT_EQ(popup(), nullptr);
    bridge()->showFullAd();
    EXPECT_NE(popup(), nullptr);
}

TEST_F(CommanBridgeTest, ReviewRunningStaysTrueForAFractionAfterTheClose) {
    bridge()->showReviewPopUp();
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(isReviewRunning);
    bridge()->Remove_ReviewPopUP();
    EXPECT_EQ(popup(), nullptr);
    // The popup node goes at once, but the flag clears later, somewhere between 0.25 and 0.35
    // seconds after the close.
    h.advance(0.25);
    EXPECT_TRUE(isReviewRunning);
    h.advance(0.1);
    EXPECT_FALSE(isReviewRunning);
}

// --- rate and review links ------------------------------------------------------------------

TEST(CommanBridgeMail, LinkNamesTheMailboxAsRecipientAndIsPercentEncoded) {
    const std::string link = CommanBridge::reviewMailLink();
    // The title goes in as it stands, so the check for spaces below covers PRODUCT_TITLE as well
    // as the fixed text.
    EXPECT_EQ(link, std::string("mailto:") + REVIEW_MAILBOX + "?subject=" + PRODUCT_TITLE +
                        "%20Review&body=Write%20us%20your%20valuable%20review");
    EXPECT_EQ(link.find(' '), std::string::npos);
    EXPECT_EQ(link.find("to="), std::string::npos);
}

// Which links the opener accepts, which ones must be tried and in what order, and whether the
// popup closes.
struct LinkCase {
    const char* name;
    bool viaContact;  // contactUs, else giveRate
    bool mailOpens, storeOpens;
    std::vector<std::string> tried;
    bool closes;
};
void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.name;
}

class CommanBridgeLinks : public BridgeFixture, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(CommanBridgeLinks, ClosesAndRemembersOnlyWhenALinkOpened) {
    const LinkCase c = GetParam();
    h.urls().setHandler([&c](const std::string& url) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; other links count as the store page.
        return url.rfind("mailto:", 0) == 0 ? c.mailOpens : c.storeOpens;
    });
    bridge()->showReviewPopUp();
    ASSERT_NE(popup(), nullptr);

    if (c.viaContact)
        bridge()->contactUs();
    else
        bridge()->giveRate();

    std::vector<std::string> tried;
    for (const auto& r : h.urls().records())
        tried.push_back(r.url);
    EXPECT_EQ(tried, c.tried);
    EXPECT_EQ(popup() == nullptr, c.closes);
    // The answer is stored only together with a close, so a player whose links both failed is
    // asked again.
    EXPECT_EQ(settings()->getIntegerForKey("isReviewCancle"), c.closes ? 1 : 0);
    // Half a second is longer than the delay of the flag, so a flag that is still true means the
    // popup was not closed.
    h.advance(0.5);
    EXPECT_EQ(isReviewRunning, !c.closes);
}

// The exact text of the mail link is pinned by the mail test above; the cases below are about
// which link is tried and when.
const std::string kMail = CommanBridge::reviewMailLink();
const std::string kStore = STORE_PAGE_URL;

// Rating tries the store page alone, even where mail would open. Contact tries mail first and goes
// to the store page only when mail is refused.
INSTANTIATE_TEST_SUITE_P(
    Openers, CommanBridgeLinks,
    ::testing::Values(LinkCase{"RateOpens", false, true, true, {kStore}, true},
                      LinkCase{"RateFails", false, true, false, {kStore}, false},
                      LinkCase{"ContactMailOpens", true, true, true, {kMail}, true},
                      LinkCase{"ContactFallsBackToStore", true, false, true, {kMail, kStore}, true},
                      LinkCase{"ContactBothFail", true, false, false, {kMail, kStore}, false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// --- banner ---------------------------------------------------------------------------------

TEST_F(CommanBridgeTest, AdMobHomeBannerSqueezesTheSceneOverOneSecond) {
    hostMethod("BannerUnLoad", "()V");
    admob.available = {"home"};
    // Makes the bridge the plugin's listener and caches both placements before any banner is
    // reported.
    bridge()->loadSDKBox();
    EXPECT_EQ(admob.listener, bridge());
    EXPECT_EQ(admob.cached, (std::vector<std::string>{"gameover", "home"}));
    CurscreenSize = {1280, 720};
    admob.bannerPx = 90;

    bridge()->adViewDidReceiveAd("home");

    EXPECT_EQ(admob.shown, (std::vector<std::string>{"home"}));
    EXPECT_EQ(hostCalls("BannerUnLoad"), 1u);
    // The target is stored at once, before the animation has moved: 90 of 720 pixels is 0.125,
    // which leaves 0.875.
    EXPECT_FLOAT_EQ(settings()->getFloatForKey("AdScaleRatio"), 0.875f);
    h.advance(0.5);
    EXPECT_GT(scene->getScaleY(), 0.875f);
    EXPECT_LT(scene->getScaleY(), 1.0f);
    h.advance(0.5);
    EXPECT_FLOAT_EQ(scene->getScaleY(), 0.875f);
    EXPECT_FLOAT_EQ(scene->getScaleX(), 1.0f);
}

TEST_F(CommanBridgeTest, AdMobHomeBannerOfAnUnusableHeightStillUnloadsTheHostBanner) {
    hostMethod("BannerUnLoad", "()V");
    admob.available = {"home"};
    // Taller than the 720 pixel window, so no scale can be derived. The banner is still shown, but
    // the ratio stays at 1.0 and one warning is logged.
    admob.bannerPx = 5000;
    bridge()->adViewDidReceiveAd("home");
    EXPECT_EQ(admob.shown, (std::vector<std::string>{"home"}));
    EXPECT_EQ(hostCalls("BannerUnLoad"), 1u);
    EXPECT_FLOAT_EQ(settings()->getFloatForKey("AdScaleRatio"), 1.0f);
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(h.warnings(), 1);
}

TEST_F(CommanBridgeTest, HostReportWhileAdMobHomeIsAvailableUnloadsTheHostBanner) {
    hostMethod("BannerUnLoad", "()V");
    admob.available = {"home"};
    // On its own this height would squeeze the scene. While the AdMob banner is available, the
    // report removes the host's banner instead and the scale stays at 1.0.
    native_entry::resetviewscale(60);
    EXPECT_EQ(hostCalls("BannerUnLoad"), 1u);
    EXPECT_FLOAT_EQ(settings()->getFloatForKey("AdScaleRatio"), 1.0f);
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
    // A report that takes no room leaves the host banner alone.
    bridge()->setViewScaleRatio(0.995f, 2);
    EXPECT_EQ(hostCalls("BannerUnLoad"), 1u);
}

TEST_F(CommanBridgeTest, HostReportsSetTheScaleWithoutAnAdMobBanner) {
    // The fake plugin has nothing available here, so the host's height is used: 1 - 90 / 720 =
    // 0.875.
    native_entry::resetviewscale(90);
    h.advance(1.0);
    EXPECT_FLOAT_EQ(scene->getScaleY(), 0.875f);
    // The same ratio again starts no animation.
    native_entry::resetviewscale(90);
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
    // The host banner is gone: back to full height.
    native_entry::resetviewscale1();
    h.advance(1.0);
    EXPECT_FLOAT_EQ(scene->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(settings()->getFloatForKey("AdScaleRatio"), 1.0f);
}

// Whoever reports it, a banner never leaves the scene less than half the window: a child's
// tap on what the scene shows still lands on it.
TEST_F(CommanBridgeTest, BannerHeightsSqueezeTheSceneToHalfTheWindowAtMost) {
    hostMethod("BannerUnLoad", "()V");
    // A 100-unit button in the upper part of the scene, and the taps that land on it.
    hearth::Layer* layer = static_cast<hearth::Layer*>(scene->getChildren().front());
    hearth::Node* button = hearth::Node::create();
    button->setContentSize({100, 100});
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(512, 600);
    layer->addChild(button);
    int hits = 0;
    auto* listener = hearth::EventListenerTouchAllAtOnce::create();
    listener->onTouchesEnded = [&](const std::vector<hearth::Touch*>& touches, hearth::Event*) {
        // Converting into the layer's space undoes the squeeze of the scene, so the touch can be
        // compared with the button's unscaled box.
        const hearth::Vec2 p = layer->convertToNodeSpace(touches.back()->getLocation());
        hits += button->getBoundingBox().containsPoint(p) ? 1 : 0;
    };
    h.director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);

    struct Case {
        float heightPx;  ///< on the fixture's 720 px window
        float scale;     ///< the scene's height afterwards
        bool warned;
    };
    // A height of 360 leaves exactly half the window and is the tallest one accepted here. At 719
    // just one pixel row would remain, so it is refused with a warning and the scene keeps its
    // full height.
    const Case cases[] = {
        {0, 1.0f, false},  {90, 0.875f, false}, {360, 0.5f, false},
        {719, 1.0f, true}, {720, 1.0f, true},   {721, 1.0f, true},
    };
    for (const bool fromAdMob : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE((fromAdMob ? "AdMob banner " : "host report ") +
                         std::to_string(int(c.heightPx)));
            // While "home" is available a host report does not set the scale, so the list is
            // emptied before the height is reset.
            admob.available.clear();
            native_entry::resetviewscale1();  // back to full height first
            h.advance(1.0);
            // Counted after the reset, so that just the report under test can add to it.
            const int warnings = h.warnings();
            if (fromAdMob) {
                admob.available = {"home"};
                admob.bannerPx = int(c.heightPx);
                bridge()->adViewDidReceiveAd("home");
            } else {
                native_entry::resetviewscale(c.heightPx);
            }
            h.advance(1.0);
            EXPECT_FLOAT_EQ(scene->getScaleY(), c.scale);
            EXPECT_FLOAT_EQ(settings()->getFloatForKey("AdScaleRatio"), c.scale);
            EXPECT_EQ(h.warnings() - warnings, c.warned ? 1 : 0);

            // The middle of the button's lower and upper edges in its own units. At a scale of 0.5
            // its 100 units shrink to 50, exactly the limit checked below.
            const hearth::Vec2 bottom = button->convertToWorldSpace({50, 0});
            const hearth::Vec2 top = button->convertToWorldSpace({50, 100});
            EXPECT_GE(top.y - bottom.y, 50.0f) << "big enough for a finger";
            hits = 0;
            h.tap((bottom + top) * 0.5f);
            EXPECT_EQ(hits, 1);
        }
    }
}

TEST_F(CommanBridgeTest, AdMobHomeFailureAsksTheHostForItsBanner) {
    hostMethod("BannerLoad", "()V");
    // Only a failure of "home" asks for the host's banner; a failed "gameover" placement must not.
    bridge()->adViewDidFailToReceiveAdWithError("gameover", "no fill");
    EXPECT_EQ(hostCalls("BannerLoad"), 0u);
    bridge()->adViewDidFailToReceiveAdWithError("home", "no fill");
    EXPECT_EQ(hostCalls("BannerLoad"), 1u);
}

// --- sound and rewards ----------------------------------------------------------------------

TEST_F(CommanBridgeTest, FullScreenAdMutesAndRestoresOnlyWithMusicOn) {
    auto& audio = h.audio();
    for (bool music : {true, false}) {
        SCOPED_TRACE(music ? "music on" : "music off");
        isMusicOn = music;
        // The music starts at 0.5 but comes back at 0.3 after the ad, so the bridge sets a level
        // of its own and does not restore the old one.
        audio.setBackgroundMusicVolume(0.5f);
        audio.setEffectsVolume(1.0f);
        bridge()->adViewWillPresentScreen("gameover");
        EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.0f);
        EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.0f);
        bridge()->adViewDidDismissScreen("gameover");
        EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), music ? 0.3f : 0.0f);
        // With music off the effects stay muted after the ad too.
        EXPECT_FLOAT_EQ(audio.getEffectsVolume(), music ? 1.0f : 0.0f);
        EXPECT_EQ(settings()->getIntegerForKey(REWARD_AD), 1);
        // Cleared so that the second round has to write the 1 again.
        settings()->setIntegerForKey(REWARD_AD, 0);
    }
    // Other placements leave the sound alone.
    bridge()->adViewWillPresentScreen("home");
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.0f);
    EXPECT_EQ(settings()->getIntegerForKey(REWARD_AD), 0);
}

TEST_F(CommanBridgeTest, RewardFailureReachesTheHostOnlyBeforeTheFirstRequest) {
    hostMethod("Ads_No_Display", "()V");
    // The bridge has had no ad request yet, so the host is told; the failure is also stored as 2.
    bridge()->rewardAdFailed();
    EXPECT_EQ(hostCalls("Ads_No_Display"), 1u);
    EXPECT_EQ(settings()->getIntegerForKey(REWARD_AD), 2);

    // Success stores 1, so the 2 expected further down can only come from the second failure.
    bridge()->rewardAdSuccess();
    EXPECT_EQ(settings()->getIntegerForKey(REWARD_AD), 1);

    bridge()->showFullAd();
    bridge()->rewardAdFailed();
    EXPECT_EQ(hostCalls("Ads_No_Display"), 1u);
    EXPECT_EQ(settings()->getIntegerForKey(REWARD_AD), 2);

    // Even a skipped video is stored as 1, the same value as a success.
    bridge()->unityAdsDidFinish("any", UnityAdsListener::FinishState::Skipped);
    EXPECT_EQ(settings()->getIntegerForKey(REWARD_AD), 1);
}

TEST_F(CommanBridgeTest, DialogsAndShareGoToTheHost) {
    hostMethod("showExitPop", "()V");
    hostMethod("showLoadingBar", "()V");
    // The signature stands for a method that takes one Java string and returns nothing.
    hostMethod("sharePhoto", "(Ljava/lang/String;)V");
    bridge()->showExitDialog();
    bridge()->showLoadingBar();
    bridge()->openShareSheet("/tmp/Saved_Image.png");
    EXPECT_EQ(hostCalls("showExitPop"), 1u);
    EXPECT_EQ(hostCalls("showLoadingBar"), 1u);
    const auto share = h.host().calls("sharePhoto");
    ASSERT_EQ(share.size(), 1u);
    EXPECT_EQ(share[0].args, (std::vector<hearth::HostValue>{std::string("/tmp/Saved_Image.png")}));
    // A Java string made for a call is a JNI local reference, so the count shows whether the share
    // call released its argument.
    EXPECT_EQ(hearth::JniHelper::getEnv()->localRefCount(), 0u) << "local references leaked";
}

}  // namespace
