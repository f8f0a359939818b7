/*
 * Checks how calls from the host reach the game: on the engine thread they run at once, from
 * another thread they wait for the next frame. The test body itself counts as the engine thread,
 * so results can be read right after a direct call, through globals such as isShareRunning, the
 * stored settings and the audio volumes. Further tests check that the SDK key reaches neither log
 * nor settings, and that impossible banner heights change nothing.
 */
#include "game/bridge/NativeEntryPoints.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <thread>

#include "BridgeFixture.h"
#include "game/app/ProductConfig.h"
#include "hearth/services/AudioEngine.h"

namespace {

using NativeEntryPointsTest = BridgeFixture;

// Joins before returning, so fn has finished when the caller looks: a flag that is still unchanged
// then shows a queued call, not a late thread.
void onOtherThread(const std::function<void()>& fn) {
    std::thread t(fn);
    t.join();
}

TEST_F(NativeEntryPointsTest, CallsFromAnotherThreadWaitForTheNextFrame) {
    isShareRunning = true;
    onOtherThread([] {
        EXPECT_FALSE(native_entry::onEngineThread());
        native_entry::saveShareCallback();
        native_entry::rewardAdFailedCallback();
    });
    EXPECT_TRUE(isShareRunning);
    EXPECT_EQ(settings()->getIntegerForKey(REWARD_AD), 0);
    h.step();
    EXPECT_FALSE(isShareRunning);
    EXPECT_EQ(settings()->getIntegerForKey(REWARD_AD), 2);
}

TEST_F(NativeEntryPointsTest, CallsOnTheEngineThreadRunAtOnce) {
    isShareRunning = true;
    native_entry::saveShareCallback();
    EXPECT_FALSE(isShareRunning);
    native_entry::rewardAdSuccessCallback();
    EXPECT_EQ(settings()->getIntegerForKey(REWARD_AD), 1);
    native_entry::volumeOff();
    EXPECT_FLOAT_EQ(h.audio().getEffectsVolume(), 0.0f);
    // With music off, volumeOn leaves the effects at the 0 that volumeOff set. The same call
    // raises the volume once the flag is true again.
    isMusicOn = false;
    native_entry::volumeOn();
    EXPECT_FLOAT_EQ(h.audio().getEffectsVolume(), 0.0f);
    isMusicOn = true;
    native_entry::volumeOn();
    EXPECT_FLOAT_EQ(h.audio().getBackgroundMusicVolume(), 0.3f);
}

TEST_F(NativeEntryPointsTest, IdentifiersGoOnlyToTheCaller) {
    EXPECT_EQ(native_entry::initScaleVal(), APLOVIN_SDK_KEY);
    EXPECT_EQ(native_entry::initStartApp(), STARTAPP_APP_ID);
    // Drive everything that logs; the key must appear nowhere.
    for (int i = 0; i < 5; ++i)
        bridge()->showFullAd();
    native_entry::resetviewscale(90);
    native_entry::resetviewscale(5000);
    h.advance(1.0);
    for (const auto& entry : h.log())
        EXPECT_EQ(entry.line.find(APLOVIN_SDK_KEY), std::string::npos) << entry.line;
    for (const auto& [key, value] : settings()->entries()) {
        EXPECT_EQ(key.find(APLOVIN_SDK_KEY), std::string::npos);
        if (const auto* text = std::get_if<std::string>(&value)) {
            EXPECT_EQ(text->find(APLOVIN_SDK_KEY), std::string::npos);
        }
    }
}

TEST_F(NativeEntryPointsTest, BannerHeightsTheWindowCannotHoldAreIgnored) {
    // NaN makes ordered comparisons false, so a plain check for too small or too large would let
    // it through. One warning per value gives the three counted below.
    for (float bad : {-10.0f, 721.0f, std::numeric_limits<float>::quiet_NaN()}) {
        native_entry::resetviewscale(bad);
        EXPECT_FLOAT_EQ(settings()->getFloatForKey("AdScaleRatio"), 1.0f) << bad;
    }
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(h.warnings(), 3);
}

}  // namespace
