#include "host/StandInHost.h"

#include <gtest/gtest.h>

#include "game/app/Globals.h"
#include "game/bridge/CommanBridge.h"
#include "game/bridge/HostCalls.h"
#include "hearth/runner/CommandLine.h"
#include "hearth/services/HostRegistry.h"
#include "hearth/services/JniHelper.h"
#include "hearth/services/UrlOpener.h"
#include "hearth/services/UserDefault.h"
#include "hearth/testing/Harness.h"

namespace {

/// A headless host on the harness's director, with the bridge it answers.
class StandInHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlobalsForTests();
        CurscreenSize = hearth::Size(1024, 768);
    }
    void TearDown() override {
        // The host shuts down first, while the bridge it answers still exists. The harness is
        // declared before the host, so it is destroyed after it.
        host.shutdown();
        CommanBridge::destroyInstance();
        resetGlobalsForTests();
    }
    // May be called again within a test; the newest flags then decide. ASSERT_TRUE returns from
    // this helper alone, so after a refused flag the test body still runs on.
    void configure(std::vector<std::string> flags) {
        hearth::RunOptions options;
        options.headless = true;
        options.hostOptions = std::move(flags);
        std::string error;
        ASSERT_TRUE(host.configure(options, error)) << error;
    }
    bool found(const char* method, const char* signature) {
        hearth::JniMethodInfo info;
        if (!hearth::JniHelper::getStaticMethodInfo(info, AppActivityClassName, method, signature))
            return false;
        // A successful lookup leaves a local reference to the class with the caller, who has to
        // delete it.
        info.env->DeleteLocalRef(info.classID);
        return true;
    }
    nlohmann::json state() const { return host.dumpState(); }

    hearth::testing::Harness h;
    StandInHost host;
};

TEST_F(StandInHostTest, HostMethodsHaveTheActivitySignatures) {
    configure({});
    for (const auto& [method, signature] : {std::pair{"showApplovinFullAd", "()Z"},
                                            {"showStartAppFullAd", "()Z"},
                                            {"BannerLoad", "()V"},
                                            {"BannerUnLoad", "()V"},
                                            {"Ads_No_Display", "()V"},
                                            {"showExitPop", "()V"},
                                            {"showLoadingBar", "()V"},
                                            {"sharePhoto", "(Ljava/lang/String;)V"}}) {
        EXPECT_TRUE(found(method, signature)) << method;
    }
    // The name alone is not enough: a lookup must match the signature too.
    EXPECT_FALSE(found("sharePhoto", "()V"));
    // Starts as true, so that the false below can only have been written by the call.
    bool shown = true;
    EXPECT_TRUE(callHostBoolean("showApplovinFullAd", shown));
    EXPECT_FALSE(shown);
    // The activity asked for both ids when it started.
    EXPECT_EQ(state()["applovin_key_received"], true);
    EXPECT_EQ(state()["startapp_id_received"], true);

    configure({"applovin=shown"});
    EXPECT_TRUE(callHostBoolean("showApplovinFullAd", shown));
    EXPECT_TRUE(shown);
    // A missing method fails the lookup itself, unlike one that is there and answers false.
    configure({"applovin=missing", "startapp=missing"});
    EXPECT_FALSE(found("showApplovinFullAd", "()Z"));
    EXPECT_FALSE(found("showStartAppFullAd", "()Z"));
}

TEST_F(StandInHostTest, HostBannerReportsItsHeightOnTheNextFrame) {
    configure({"host_banner_px=96"});
    CommanBridge::getInstance()->loadBanner();
    EXPECT_EQ(hearth::UserDefault::getInstance()->getFloatForKey("AdScaleRatio"), 0.0f)
        << "never inside the game's own call";
    h.step();
    // 96 of the screen's 768 units go to the banner: (768 - 96) / 768 = 0.875.
    EXPECT_FLOAT_EQ(hearth::UserDefault::getInstance()->getFloatForKey("AdScaleRatio"), 0.875f);
    EXPECT_EQ(state()["banner_loaded"], true);
    EXPECT_TRUE(callHostVoid("BannerUnLoad"));
    EXPECT_EQ(state()["banner_loaded"], false);
}

TEST_F(StandInHostTest, BusyIndicatorLastsUntilTheShareEndsOrTimesOut) {
    configure({"share=auto"});
    // A capture that failed: no share sheet follows, so the indicator goes by itself.
    EXPECT_TRUE(callHostVoid("showLoadingBar"));
    EXPECT_EQ(state()["busy"], true);
    // The two advances stop 0.1 s before and 0.1 s after the timeout, so the test pins the moment
    // and not just the outcome.
    h.advance(StandInHost::kBusyTimeoutSeconds - 0.1);
    EXPECT_EQ(state()["busy"], true);
    h.advance(0.2);
    EXPECT_EQ(state()["busy"], false);

    // Set by hand because no capture runs here; the host has to clear it when the share ends.
    isShareRunning = true;
    EXPECT_TRUE(callHostVoid("showLoadingBar"));
    EXPECT_TRUE(callHostWithString("sharePhoto", "/tmp/Saved_Image.png"));
    EXPECT_EQ(state()["share_open"], "/tmp/Saved_Image.png");
    h.advance(StandInHost::kAutoShareSeconds - 0.1);
    EXPECT_TRUE(isShareRunning);
    EXPECT_EQ(state()["busy"], true);
    h.advance(0.2);
    EXPECT_FALSE(isShareRunning);
    EXPECT_EQ(state()["busy"], false);
    EXPECT_EQ(state()["share_open"], nullptr);
}

TEST_F(StandInHostTest, HeadlessLinksOpenAsTheFlagSays) {
    // A flag with the results expected for a web link and a mail link.
    struct Case {
        const char* flag;
        bool web, mail;
    };
    for (const Case& c : {Case{"open_url=ok", true, true}, Case{"open_url=fail", false, false},
                          Case{"open_url=mail_fail", true, false}}) {
        configure({c.flag});
        hearth::UrlOpener* urls = hearth::UrlOpener::getInstance();
        EXPECT_EQ(urls->openURL("https://play.google.com/store/apps/details?id=x"), c.web)
            << c.flag;
        EXPECT_EQ(urls->openURL("mailto:someone@example.invalid?subject=Hi"), c.mail) << c.flag;
        // Only web and mail links ever open, as on the desktop.
        EXPECT_FALSE(urls->openURL("file:///etc/passwd")) << c.flag;
    }
}

}  // namespace
