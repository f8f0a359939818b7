package com.tolvane.crustwick;

/** The host built without StartApp (--host startapp=missing): no showStartAppFullAd. */
class StartAppAds extends AppLovinAds {
    static volatile boolean startAppFails;
}
