package com.tolvane.crustwick;

/**
 * The host's AppLovin integration, built in: the static method the game's bridge looks up on
 * the host activity (JNI finds static methods through superclasses too). The activity sets
 * the fields for each run from the --host flags.
 */
class AppLovinAds {
    /** Whether AppLovin has a full-screen ad to show (--host applovin=shown). */
    static volatile boolean appLovinHasAd;
    /** Whether showing one throws, as a broken SDK would (crustwick.throwFrom). */
    static volatile boolean appLovinFails;

    public static boolean showApplovinFullAd() {
        if (appLovinFails) {
            throw new IllegalStateException("AppLovin failed to show its ad");
        }
        return appLovinHasAd;
    }
}
