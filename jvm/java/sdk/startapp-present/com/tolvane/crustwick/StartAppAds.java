package com.tolvane.crustwick;

/**
 * The host's StartApp integration, built in: the game's last network for a full-screen ad.
 * Its result is not used by the game; it says an ad was shown.
 */
class StartAppAds extends AppLovinAds {
    /** Whether showing one throws (crustwick.throwFrom). */
    static volatile boolean startAppFails;

    public static boolean showStartAppFullAd() {
        if (startAppFails) {
            throw new IllegalStateException("StartApp failed to show its ad");
        }
        return true;
    }
}
