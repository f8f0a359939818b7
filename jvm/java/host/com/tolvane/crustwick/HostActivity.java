package com.tolvane.crustwick;

import java.util.Arrays;
import java.util.HashSet;
import java.util.Set;

/**
 * The host activity as the game's native library knows it: the native entry points it exports
 * and the static methods its bridge calls (the engine thread calls them). On a phone this is
 * the Android activity; here a stand-in that answers as the desktop program's host does, from
 * the same --host flags, which the library reads and hands over in configure. Answers and
 * native calls go through the activity's UI thread.
 *
 * <p>AppLovin's and StartApp's full-screen-ad methods come from the ad-SDK classes above this
 * one, each present or missing as the launcher picked them.
 *
 * <p>A system property crustwick.throwFrom=METHOD,... makes those host methods throw, as a
 * broken host would; the game must play on.
 */
public final class HostActivity extends StartAppAds {
    static {
        System.loadLibrary("crustwick");
    }

    // The game library's native entry points.
    public static native String initScaleVal();

    public static native String initStartApp();

    public static native void resetviewscale(float heightPx);

    public static native void resetviewscale1();

    public static native void rewardAdSuccessCallback();

    public static native void rewardAdFailedCallback();

    public static native void volumeOff();

    public static native void volumeOn();

    public static native void saveShareCallback();

    // The JVM host's own: the run (the desktop runner's arguments, returns its exit status),
    // the engine-timed UI tasks, and leaving the game.
    static native int run(String[] args);

    static native void scheduleUiTask(int task, float delaySeconds);

    static native void quitGame();

    /** A busy indicator that no share sheet follows goes after this; as the desktop host. */
    static final float BUSY_TIMEOUT_SECONDS = 5.0f;
    /** share=auto, or any share in a window: the sheet finishes by itself this long after. */
    static final float AUTO_SHARE_SECONDS = 1.0f;

    private static final Object lock = new Object();
    private static final UiThread ui = new UiThread();
    private static final Set<String> throwFrom =
            new HashSet<>(Arrays.asList(System.getProperty("crustwick.throwFrom", "").split(",")));

    // The run's flags (configure). Guarded by lock, as is the state below.
    private static int hostBannerPx = -1;
    private static boolean exitLeaves;
    private static boolean shareAuto;
    private static boolean headless = true;

    private static boolean bannerLoaded;
    private static boolean busy;
    private static int busyNumber;
    private static String sharing; // the picture on the open share sheet, or null
    private static int shareNumber;
    private static boolean exitDialogOpen;
    private static boolean appLovinKeyReceived;
    private static boolean startAppIdReceived;

    private HostActivity() {}

    /** The launcher's entry: plays the game, returns the exit status. */
    public static int start(String[] args) {
        try {
            return run(args);
        } finally {
            ui.shutdown();
        }
    }

    // ---- Called by the library.

    /** The run's host flags; the activity then starts and asks for the ad networks' ids. */
    static void configure(
            boolean appLovinShows,
            int bannerPx,
            boolean leaves,
            boolean autoShare,
            boolean noWindow) {
        synchronized (lock) {
            hostBannerPx = bannerPx;
            exitLeaves = leaves;
            shareAuto = autoShare;
            headless = noWindow;
            bannerLoaded = busy = exitDialogOpen = false;
            sharing = null;
            appLovinKeyReceived = startAppIdReceived = false;
        }
        appLovinHasAd = appLovinShows;
        appLovinFails = throwFrom.contains("showApplovinFullAd");
        startAppFails = throwFrom.contains("showStartAppFullAd");
        ui.runAndWait(HostActivity::askForSdkIds);
    }

    /** A script's `host ENTRY [ARG]`: the activity does it from its UI thread. */
    static void hostEntry(String entry, String argument) {
        ui.runAndWait(
                () -> {
                    switch (entry) {
                        case "initScaleVal", "initStartApp" -> askForSdkIds();
                        case "resetviewscale" -> resetviewscale(Float.parseFloat(argument));
                        case "resetviewscale1" -> resetviewscale1();
                        case "rewardAdSuccessCallback" -> rewardAdSuccessCallback();
                        case "rewardAdFailedCallback" -> rewardAdFailedCallback();
                        case "volumeOff" -> volumeOff();
                        case "volumeOn" -> volumeOn();
                        // The script speaks for the share sheet: it closes whatever is open.
                        case "saveShareCallback" -> finishShare(0);
                        default -> {}
                    }
                });
    }

    static void runUiTask(int task) {
        ui.runDue(task);
    }

    /** The host's side for the dump, as JSON: as the desktop host's. */
    static String hostState() {
        synchronized (lock) {
            return "{\"banner_loaded\":" + bannerLoaded
                    + ",\"busy\":" + busy
                    + ",\"share_open\":" + (sharing == null ? "null" : quote(sharing))
                    + ",\"applovin_key_received\":" + appLovinKeyReceived
                    + ",\"startapp_id_received\":" + startAppIdReceived
                    + "}";
        }
    }

    // ---- The host methods the game's bridge calls (AppLovin's and StartApp's are above).

    public static void BannerLoad() {
        failIfAsked("BannerLoad");
        int px;
        synchronized (lock) {
            bannerLoaded = true;
            px = hostBannerPx;
        }
        if (px >= 0) {
            ui.post(
                    0,
                    () -> {
                        if (isBannerLoaded()) {
                            resetviewscale(px);
                        }
                    });
        }
    }

    public static void BannerUnLoad() {
        failIfAsked("BannerUnLoad");
        synchronized (lock) {
            bannerLoaded = false;
        }
    }

    public static void Ads_No_Display() {
        failIfAsked("Ads_No_Display");
    }

    public static void showExitPop() {
        failIfAsked("showExitPop");
        synchronized (lock) {
            if (exitDialogOpen) {
                return;
            }
            exitDialogOpen = true;
        }
        ui.post(
                0,
                () -> {
                    boolean leave;
                    synchronized (lock) {
                        exitDialogOpen = false;
                        leave = exitLeaves;
                    }
                    if (leave) {
                        quitGame();
                    }
                });
    }

    public static void showLoadingBar() {
        failIfAsked("showLoadingBar");
        int number;
        synchronized (lock) {
            busy = true;
            number = ++busyNumber;
        }
        ui.post(
                BUSY_TIMEOUT_SECONDS,
                () -> {
                    synchronized (lock) {
                        if (number == busyNumber && sharing == null) {
                            busy = false;
                        }
                    }
                });
    }

    public static void sharePhoto(String path) {
        failIfAsked("sharePhoto");
        int share;
        boolean finishesByItself;
        synchronized (lock) {
            sharing = path;
            share = ++shareNumber;
            // No share sheet to close in a window here: the headless JDK has no toolkit.
            finishesByItself = shareAuto || !headless;
        }
        if (finishesByItself) {
            ui.post(AUTO_SHARE_SECONDS, () -> finishShare(share));
        }
    }

    // ---- The activity's own.

    private static void askForSdkIds() {
        // The key goes to the ad network's start-up and nowhere else: not kept or shown.
        boolean key = !initScaleVal().isEmpty();
        boolean id = !initStartApp().isEmpty();
        synchronized (lock) {
            appLovinKeyReceived = key;
            startAppIdReceived = id;
        }
    }

    /** Sheet `share` (0: whichever is open) closed: the busy indicator goes, the game hears. */
    private static void finishShare(int share) {
        synchronized (lock) {
            if (share != 0 && (share != shareNumber || sharing == null)) {
                return; // that sheet was closed already
            }
            sharing = null;
            busy = false;
        }
        saveShareCallback();
    }

    private static boolean isBannerLoaded() {
        synchronized (lock) {
            return bannerLoaded;
        }
    }

    private static void failIfAsked(String method) {
        if (throwFrom.contains(method)) {
            throw new IllegalStateException(method + " failed (crustwick.throwFrom)");
        }
    }

    private static String quote(String text) {
        StringBuilder out = new StringBuilder("\"");
        for (char c : text.toCharArray()) {
            switch (c) {
                case '"' -> out.append("\\\"");
                case '\\' -> out.append("\\\\");
                default -> {
                    if (c < 0x20) {
                        out.append(String.format("\\u%04x", (int) c));
                    } else {
                        out.append(c);
                    }
                }
            }
        }
        return out.append('"').toString();
    }
}
