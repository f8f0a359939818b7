package com.tolvane.crustwick;

/**
 * The host built without AppLovin (--host applovin=missing): no showApplovinFullAd, so the
 * game's lookup of it fails. The fields stay, for the activity sets them either way.
 */
class AppLovinAds {
    static volatile boolean appLovinHasAd;
    static volatile boolean appLovinFails;
}
