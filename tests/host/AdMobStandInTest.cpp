#include "host/AdMobStandIn.h"

#include <gtest/gtest.h>

#include "hearth/testing/Harness.h"

namespace {

/// Every notification as "event placement", in order.
struct Recorder : AdMobListener {
    std::vector<std::string> heard;
    void adViewDidReceiveAd(const std::string& n) override { heard.push_back("receive " + n); }
    void adViewDidFailToReceiveAdWithError(const std::string& n, const std::string&) override {
        heard.push_back("fail " + n);
    }
    void adViewWillPresentScreen(const std::string& n) override { heard.push_back("present " + n); }
    void adViewDidDismissScreen(const std::string& n) override { heard.push_back("dismiss " + n); }
};

class AdMobStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The set names the placements that can load, and 90 is the height a shown banner reports.
        admob.reset({"gameover", "home"}, 90);
        admob.setListener(&listener);
    }
    hearth::testing::Harness h;
    AdMobStandIn admob;
    Recorder listener;
};

TEST_F(AdMobStandInTest, CacheFillsOrFailsHalfASecondLater) {
    admob.cache("home");  // before init: nothing can load
    h.advance(0.55);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"fail home"}));
    listener.heard.clear();

    admob.init();
    admob.cache("gameover");
    // The gameover load requested just before could have succeeded, but this reset takes that name
    // out of the set. A surviving request would add an extra entry to the list checked below.
    admob.reset({"home"}, 90);  // a fresh run forgets pending loads
    admob.setListener(&listener);
    admob.init();
    admob.cache("gameover");
    admob.cache("home");
    // Stopping at 0.45 s and then at 0.55 s brackets the half second from both sides.
    h.advance(0.45);
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_FALSE(admob.isAvailable("home"));
    h.advance(0.1);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"fail gameover", "receive home"}));
    EXPECT_TRUE(admob.isAvailable("home"));
    EXPECT_FALSE(admob.isAvailable("gameover"));

    admob.setListener(nullptr);  // loads go on without a listener
    admob.cache("home");
    h.advance(0.6);
    EXPECT_EQ(listener.heard.size(), 2u);
}

TEST_F(AdMobStandInTest, FullScreenAdPresentsOnTheNextFrameAndClosesTwoSecondsLater) {
    admob.init();
    admob.show("gameover");  // not loaded yet: nothing
    admob.cache("gameover");
    h.advance(0.6);
    listener.heard.clear();

    admob.show("gameover");
    EXPECT_TRUE(listener.heard.empty()) << "never inside the game's own call";
    h.step();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"present gameover"}));
    h.advance(1.95);
    EXPECT_EQ(listener.heard.size(), 1u);
    h.advance(0.1);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"present gameover", "dismiss gameover"}));
    EXPECT_TRUE(admob.isAvailable("gameover"));
    // The early call to show, made before anything was loaded, left no entry here.
    EXPECT_EQ(admob.dumpState()["shows"].size(), 1u);
}

TEST_F(AdMobStandInTest, BannerHasItsHeightOnlyOnceShown) {
    admob.init();
    admob.cache("home");
    EXPECT_EQ(admob.getCurrentHeight(""), 0);
    admob.show("home");  // not loaded yet
    EXPECT_EQ(admob.getCurrentHeight("home"), 0);
    h.advance(0.6);
    admob.show("home");
    // An empty name gives the height of the banner being shown, while a placement that isn't shown
    // gives 0.
    EXPECT_EQ(admob.getCurrentHeight(""), 90);
    EXPECT_EQ(admob.getCurrentHeight("home"), 90);
    EXPECT_EQ(admob.getCurrentHeight("gameover"), 0);
    // Showing a banner sends no present event, unlike a full-screen ad.
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"receive home"}));
}

}  // namespace
