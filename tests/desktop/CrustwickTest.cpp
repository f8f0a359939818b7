// Headless runs of the program `crustwick` (the runner, the game and the desktop host, as a
// player starts it), checked through their dumps and the files they leave.
#include <gtest/gtest.h>

#include <filesystem>

#include "CrustwickRun.h"
#include "game/app/ProductConfig.h"

namespace {

using desktop_testing::CrustwickRun;
using desktop_testing::hostCalls;
using desktop_testing::logLines;
using nlohmann::json;

// The title screen takes touches 4.5 s after it opens at 2.5 s; its play button leads to the
// pizza selection, which asks for a full-screen ad 0.7 s after it opens.
constexpr const char* kToSelection = "8 tap @mainscreen_Play.png\n";
// ...then a pizza, the overlay's fan and its share button in Phase 1.
constexpr const char* kToShare =
    "8 tap @mainscreen_Play.png\n"
    "16 tap @Level_main_pizza_1.png\n"
    "20 tap @setting_1.png\n"
    "21.5 tap @setting_4.png\n"
    "23 dump mid.json\n";

// Keeps the order of the events, so a comparison with the result checks the sequence as well as
// the names.
std::vector<std::string> placements(const json& events) {
    std::vector<std::string> out;
    for (const auto& e : events)
        out.push_back(e["placement"]);
    return out;
}

// Checks the chain from the ad flags to the drawn scene: which banner was asked for, the ratio
// stored for it, and the scale the scene ends up with.
TEST(Crustwick, SplashStartsAdMobAndTheBannerSqueezesTheScene) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        // The height expected in CurscreenSize. It follows the window, while screenSize stays 1024
        // by 768 in each case.
        float windowHeight;
        float ratio;
        bool hostBannerLoaded;  // AdMob's home banner failed, so the host's was asked for
    };
    // The ratio is 1 minus banner height over window height. 90 of 768 px gives 0.8828125, 90 of
    // 720 gives 0.875, 120 of 768 gives 0.84375 and 96 of 768 gives 0.875. In the first case the
    // host's banner is asked for but takes no room, so the ratio stays 1.
    const Case cases[] = {
        {"no AdMob fill", {}, 768, 1.0f, true},
        {"AdMob home", {"--host", "admob=home"}, 768, 1.0f - 90.0f / 768.0f, false},
        {"AdMob home, 720 px window",
         {"--host", "admob=home", "--window", "1024x720"},
         720,
         0.875f,
         false},
        {"AdMob banner 120 px",
         {"--host", "admob=gameover,home", "--host", "admob_banner_px=120"},
         768,
         1.0f - 120.0f / 768.0f,
         false},
        {"host banner 96 px", {"--host", "host_banner_px=96"}, 768, 0.875f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new run for each case brings its own data directory, so the AdScaleRatio that one case
        // stores cannot reach the next.
        CrustwickRun run;
        // The squeeze runs from 3 s to 4 s, so the dump at 4.5 s shows its final state.
        std::vector<std::string> args = {"--until", "4.5"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ASSERT_EQ(run.run(args), 0) << run.err();
        const json d = run.dump();
        EXPECT_EQ(d["scene"], "Main_Scrren");
        EXPECT_EQ(d["game"]["screenSize"], json({1024.0, 768.0}));
        EXPECT_EQ(d["game"]["CurscreenSize"][1].get<float>(), c.windowHeight);

        const json& admob = d["game"]["admob"];
        EXPECT_EQ(admob["initialised"], true);
        // Both placements are requested in each case, with or without a fill, and "gameover" comes
        // first.
        EXPECT_EQ(placements(admob["caches"]), (std::vector<std::string>{"gameover", "home"}));
        for (const auto& cache : admob["caches"])
            EXPECT_DOUBLE_EQ(cache["t"].get<double>(), 2.5);

        // The two host calls exclude each other here: BannerLoad when AdMob's banner failed,
        // BannerUnLoad when it arrived.
        EXPECT_EQ(hostCalls(d, "BannerLoad").size(), c.hostBannerLoaded ? 1u : 0u);
        EXPECT_EQ(hostCalls(d, "BannerUnLoad").size(), c.hostBannerLoaded ? 0u : 1u);
        // The stored ratio and the scene's scale are compared separately: the first is the target,
        // the second shows that the squeeze reached it.
        EXPECT_FLOAT_EQ(d["settings"]["AdScaleRatio"].get<float>(), c.ratio);
        // The squeeze took 1 s from the banner's arrival at 3 s and is over.
        EXPECT_FLOAT_EQ(d["tree"]["scale"][1].get<float>(), c.ratio);
    }
}

// Plays the host's banner reports from a script, with AdMob's banner up or absent, and checks
// which of the two decides the ratio.
TEST(Crustwick, HostBannerReportsFromAScript) {
    struct Case {
        const char* name;
        std::string admob;
        std::string script;
        float ratio;
        // How often the host is told to remove its banner. AdMob's arrival accounts for one call;
        // a reported height of 60 px while AdMob's banner is up brings a second.
        std::size_t unloads;
        bool warned;
    };
    // 0.8828125. The 60 px report in the first case would give 0.921875 if it were applied, so the
    // check tells the two apart.
    const float admobRatio = 1.0f - 90.0f / 768.0f;
    // In the last case "tall" is refused: the ratio stays at 1 and one warning is logged.
    const Case cases[] = {
        // While AdMob's banner is up, a host banner that takes room is sent away again.
        {"AdMob home up", "admob=home", "4 host resetviewscale 60\n", admobRatio, 2, false},
        {"AdMob home up, host gone", "admob=home", "4 host resetviewscale1\n", admobRatio, 1,
         false},
        {"host only", "admob=none", "4 host resetviewscale 96\n", 0.875f, 0, false},
        {"host only, then gone", "admob=none",
         "4 host resetviewscale 96\n5.5 host resetviewscale1\n", 1.0f, 0, false},
        {"not a height", "admob=none", "4 host resetviewscale tall\n", 1.0f, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrustwickRun run;
        // The latest script line is at 5.5 s, so running until 7 s leaves time for the one-second
        // scale change to finish before the dump.
        ASSERT_EQ(run.runScript(c.script, {"--until", "7", "--host", c.admob}), 0) << run.err();
        const json d = run.dump();
        EXPECT_FLOAT_EQ(d["settings"]["AdScaleRatio"].get<float>(), c.ratio);
        EXPECT_FLOAT_EQ(d["tree"]["scale"][1].get<float>(), c.ratio);
        EXPECT_EQ(hostCalls(d, "BannerUnLoad").size(), c.unloads);
        EXPECT_EQ(logLines(d, "is not a banner height").size(), c.warned ? 1u : 0u);
    }
}

// Walks through the order in which ad networks are tried. AppLovin comes first; AdMob follows when
// AppLovin has no ad, and StartApp is asked when the AppLovin method is missing.
TEST(Crustwick, FullScreenAdFollowsTheHostFlags) {
    struct Case {
        const char* name;
        std::vector<std::string> host;
        // Whether the host has the method, not whether an ad came up: applovin=none still counts
        // as found, and applovin=missing does not.
        bool appLovinFound, startAppAsked;
        std::vector<std::string> adLog;  // the bridge's lines, in order
        bool admobShown;
    };
    const Case cases[] = {
        {"AppLovin shows", {"applovin=shown"}, true, false, {"Show Applovin FullAd"}, false},
        {"AdMob after AppLovin",
         {"applovin=none", "admob=gameover"},
         true,
         false,
         {"Show Applovin FullAd", "Show AdMob FullAd"},
         true},
        {"StartApp last", {"applovin=missing"}, false, true, {}, false},
        {"no network", {"applovin=missing", "startapp=missing"}, false, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrustwickRun run;
        // The end at 12.5 s is late enough for the AdMob ad to be shown and to close again 2 s
        // later, so both events are in the dump.
        std::vector<std::string> args = {"--until", "12.5"};
        for (const auto& h : c.host)
            args.insert(args.end(), {"--host", h});
        ASSERT_EQ(run.runScript(kToSelection, args), 0) << run.err();
        const json d = run.dump();
        EXPECT_EQ(d["scene"], "LevelScreen");
        // These two values are the same in each case, even with no network at all, so they tell
        // that an ad was due and not that one was shown.
        EXPECT_EQ(d["game"]["fullAdCounter"], 8);
        EXPECT_EQ(d["game"]["isFullAdDisplay"], true);

        const auto appLovin = hostCalls(d, "showApplovinFullAd");
        // An ASSERT, because the lines below read element 0.
        ASSERT_EQ(appLovin.size(), 1u);
        EXPECT_EQ(appLovin[0]["signature"], "()Z");
        EXPECT_EQ(appLovin[0]["found"], c.appLovinFound);
        const auto startApp = hostCalls(d, "showStartAppFullAd");
        // A call that is absent and a call recorded as not found both count as not asked. The
        // empty test comes first so that element 0 is not read from an empty list.
        EXPECT_EQ(!startApp.empty() && startApp[0]["found"] == true, c.startAppAsked);

        std::vector<std::string> adLog;
        for (const auto& line : logLines(d, "FullAd"))
            adLog.push_back(line);
        // Comparing whole vectors also fails on an extra line that contains "FullAd" or on a
        // changed order.
        EXPECT_EQ(adLog, c.adLog);

        const json& admob = d["game"]["admob"];
        EXPECT_EQ(admob["shows"].size(), c.admobShown ? 1u : 0u);
        if (c.admobShown) {
            // Sound goes while the ad is up and comes back at 0.3 when it closes 2 s later.
            const double shown = admob["shows"][0]["t"];
            std::vector<std::string> events;
            double dismissed = 0;
            for (const auto& n : admob["notifications"]) {
                // The time limit leaves out what this placement reported before the ad was shown,
                // such as during caching. The last event kept sets the closing time.
                if (n["placement"] == "gameover" && n["t"].get<double>() >= shown) {
                    events.push_back(n["event"]);
                    dismissed = n["t"];
                }
            }
            EXPECT_EQ(events, (std::vector<std::string>{"adViewWillPresentScreen",
                                                        "adViewDidDismissScreen"}));
            EXPECT_NEAR(dismissed - shown, 2.0, 0.02);
            EXPECT_EQ(d["audio"]["music_volume"], 0.3);
            EXPECT_EQ(d["settings"]["isRecievedVideoAd"], 1);
        }
    }
}

// Presses the back key at 8 s and compares the two answers of the host's exit dialog, which must
// be asked for once in both.
TEST(Crustwick, ExitDialogLeavesOrStays) {
    for (const bool leave : {true, false}) {
        SCOPED_TRACE(leave ? "leave" : "stay");
        CrustwickRun run;
        ASSERT_EQ(run.runScript("8 key back\n",
                                {"--until", "10", "--host", leave ? "exit=leave" : "exit=stay"}),
                  0)
            << run.err();
        const json d = run.dump();
        const auto exits = hostCalls(d, "showExitPop");
        ASSERT_EQ(exits.size(), 1u);
        EXPECT_EQ(exits[0]["found"], true);
        // Leaving ends the program through the director on the next frame.
        if (leave) {
            // The run would go on until 10 s, so a final time just past the key press shows that
            // the game ended by itself.
            EXPECT_LT(d["time"].get<double>(), 8.05);
        } else {
            // After "stay" the title screen is still up and the run reaches its full length.
            EXPECT_EQ(d["scene"], "Main_Scrren");
            EXPECT_NEAR(d["time"].get<double>(), 10.0, 1e-4);
        }
    }
}

TEST(Crustwick, MoreGamesLinkOpensAsTheHostSays) {
    // The list takes its element type from the first entry, which is why that one alone names
    // std::pair. With open_url=mail_fail this link is still expected to open.
    for (const auto& [flag, opened] :
         {std::pair{"open_url=ok", true}, {"open_url=fail", false}, {"open_url=mail_fail", true}}) {
        SCOPED_TRACE(flag);
        CrustwickRun run;
        ASSERT_EQ(run.runScript("8 tap @mainscreen_More.png\n", {"--until", "10", "--host", flag}),
                  0)
            << run.err();
        const json urls = run.dump()["urls"];
        // Without this check an empty list would skip the loop and the test would pass with
        // nothing compared.
        ASSERT_FALSE(urls.empty());
        for (const auto& u : urls) {
            EXPECT_EQ(u["url"], MORE_GAMES_URL);
            EXPECT_EQ(u["opened"], opened);
        }
    }
}

// Takes two dumps of the same run: mid.json at 23 s, after the share button is tapped at 21.5 s,
// and end.json at 25 s.
TEST(Crustwick, ShareSheetStaysOpenUntilTheHostReportsIt) {
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "auto" : "manual");
        CrustwickRun run;
        std::string script = kToShare;
        // The report at 24 s falls between the two dumps, so the first sees the sheet open and the
        // second sees it closed. With share=auto the script sends none.
        if (!automatic)
            script += "24 host saveShareCallback\n";
        ASSERT_EQ(run.runScript(script, {"--until", "25", "--host",
                                         automatic ? "share=auto" : "share=manual"}),
                  0)
            << run.err();
        const json end = run.dump();
        const auto shares = hostCalls(end, "sharePhoto");
        ASSERT_EQ(shares.size(), 1u);
        EXPECT_EQ(shares[0]["signature"], "(Ljava/lang/String;)V");
        const std::string picture = shares[0]["args"][0];
        EXPECT_EQ(picture, run.dataDir() + "/Saved_Image.png");
        // A PNG file starts with an eight-byte signature, so a larger size means that something
        // follows it. Bytes 1 to 3 of the signature are the letters "PNG".
        EXPECT_GT(std::filesystem::file_size(picture), 8u);
        EXPECT_EQ(run.text("data/Saved_Image.png").substr(1, 3), "PNG");
        EXPECT_EQ(hostCalls(end, "showLoadingBar").size(), 1u);

        // Manual: still open a second and a half later, with the busy indicator.
        const json mid = run.dump("mid.json");
        EXPECT_EQ(mid["game"]["isShareRunning"], !automatic);
        EXPECT_EQ(mid["game"]["host"]["busy"], !automatic);
        // share_open holds the path of the picture while the sheet is open and null otherwise.
        EXPECT_EQ(mid["game"]["host"]["share_open"], automatic ? json(nullptr) : json(picture));

        // From here both modes must agree: however the sheet was closed, nothing may stay marked
        // as running or busy.
        EXPECT_EQ(end["game"]["isShareRunning"], false);
        EXPECT_EQ(end["game"]["host"]["busy"], false);
        EXPECT_EQ(end["game"]["host"]["share_open"], nullptr);
    }
}

// The settings file is cut off in the middle of a value. The game must start with its defaults,
// keep the damaged text in a second file and write a readable new one.
TEST(Crustwick, CorruptSettingsFileStartsAsTheFirstLaunch) {
    CrustwickRun run;
    const std::string garbage = "{\"isMusicOn\": fal";
    run.write("data/UserDefault.json", garbage);
    ASSERT_EQ(run.run({"--until", "0.5"}), 0) << run.err();
    const json d = run.dump();
    const json& s = d["settings"];
    EXPECT_EQ(s["isGameLaunchFirstTime"], true);
    // The damaged text breaks off while spelling false, so true here shows that the default was
    // used and not a partly read value.
    EXPECT_EQ(s["isMusicOn"], true);
    EXPECT_EQ(s["isSoundOn"], true);
    EXPECT_EQ(s["isReviewCancle"], 0);
    // A first launch stores these eight entries. The next test relies on that and takes a missing
    // Level_1_open as the sign of a later launch.
    for (int level = 1; level <= 8; ++level)
        EXPECT_EQ(s["Level_" + std::to_string(level) + "_open"], 0);
    EXPECT_EQ(s["AdScaleRatio"], 1.0);
    EXPECT_EQ(d["audio"]["music_volume"], 0.5);

    // The copy must equal the damaged text exactly, so the player's data can still be looked at.
    EXPECT_EQ(run.text("data/UserDefault.json.corrupt"), garbage);
    EXPECT_EQ(logLines(d, "settings file").size(), 1u);
    EXPECT_EQ(logLines(d, "UserDefault.json.corrupt").size(), 1u);
    // Parsing without exceptions turns a broken file into a discarded value, which the next line
    // reports as a plain test failure.
    const json stored = json::parse(run.text("data/UserDefault.json"), nullptr, false);
    ASSERT_TRUE(stored.is_object());
}

// Here the file is valid JSON and a single value has the wrong type. Just that value falls back to
// its default, in contrast to the test above, where the whole file is given up.
TEST(Crustwick, ASettingsFileWithOneBadValueKeepsThePlayersChoices) {
    CrustwickRun run;
    // isGameLaunchFirstTime is true although this is a later launch: the test above finds it true
    // after a first launch as well. The other choices differ from the defaults, so keeping them
    // can be told from resetting them.
    const std::string text =
        "{\"isGameLaunchFirstTime\": true, \"isMusicOn\": false, \"isSoundOn\": false,"
        " \"isReviewCancle\": 1, \"isRecievedVideoAd\": 1, \"AdScaleRatio\": null}";
    run.write("data/UserDefault.json", text);
    ASSERT_EQ(run.run({"--until", "0.5"}), 0) << run.err();
    const json d = run.dump();
    const json& s = d["settings"];
    EXPECT_EQ(s["isMusicOn"], false);
    EXPECT_EQ(s["isSoundOn"], false);
    EXPECT_EQ(s["isReviewCancle"], 1) << "the rate popup stays away";
    EXPECT_EQ(s["isRecievedVideoAd"], 1);
    EXPECT_EQ(s["AdScaleRatio"], 1.0);
    EXPECT_FALSE(s.contains("Level_1_open")) << "not a first launch";
    // Follows from the stored isMusicOn of false; with the default settings the volume is 0.5.
    EXPECT_EQ(d["audio"]["music_volume"], 0.0);
    // The original text is copied aside even though most of its values are kept.
    EXPECT_EQ(run.text("data/UserDefault.json.corrupt"), text);
    const auto warned = logLines(d, "\"AdScaleRatio\" (null)");
    EXPECT_EQ(warned.size(), 1u);
}

// Each flag breaks one rule, among them an unknown name or value, a missing "=", an empty name or
// value, a trailing comma and a number out of range. The program must exit with 2 and print its
// usage.
TEST(Crustwick, BadHostFlagsAreUsageErrors) {
    for (const char* flag :
         {"applovin=maybe", "applovin", "=shown", "colour=red", "startapp=", "admob=home,banner",
          "admob=home,", "admob_banner_px=-1", "host_banner_px=tall", "host_banner_px=99999",
          "open_url=sometimes", "exit=quit", "share=later"}) {
        SCOPED_TRACE(flag);
        CrustwickRun run;
        EXPECT_EQ(run.run({"--until", "1", "--host", flag}), 2);
        EXPECT_NE(run.err().find("usage: crustwick"), std::string::npos) << run.err();
        // No dump may exist, which shows that the flag was refused before the game ran to its end.
        EXPECT_FALSE(std::filesystem::exists(run.path("end.json")));
    }
    CrustwickRun run;
    // The counterpart with valid flags: --host may be given more than once, and in the joined form
    // the text after the first "=" is the whole flag, admob=none.
    EXPECT_EQ(run.run({"--until", "0.1", "--host=admob=none", "--host", "exit=leave"}), 0)
        << run.err();
}

// Makes a run that writes many kinds of output, then searches each regular file in the run's
// directory for the key.
TEST(Crustwick, SdkKeyNeverLeavesTheProcess) {
    CrustwickRun run;
    // The script asks for the ids too, as a host would again later.
    const std::string script = std::string("1 host initScaleVal\n1 host initStartApp\n") +
                               kToShare +
                               "24 host saveShareCallback\n"
                               "24.5 screenshot data/last.png\n";
    ASSERT_EQ(run.runScript(script, {"--until", "25", "--host", "admob=gameover,home", "--log",
                                     run.path("data/crustwick.log")}),
              0)
        << run.err();
    // Shows that the key really was handed to the host; otherwise finding it nowhere would prove
    // nothing.
    EXPECT_EQ(run.dump()["game"]["host"]["applovin_key_received"], true);
    // The expected outputs must exist, so that the search below does not pass merely because a
    // file was not written.
    for (const char* written : {"end.json", "mid.json", "stderr.txt", "data/crustwick.log",
                                "data/UserDefault.json", "data/Saved_Image.png", "data/last.png"})
        EXPECT_TRUE(std::filesystem::exists(run.path(written))) << written;

    const std::string key = APLOVIN_SDK_KEY;
    // An empty string is found at the start of any text, so the search needs a key with content to
    // mean anything.
    ASSERT_FALSE(key.empty());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(run.path(""))) {
        if (!entry.is_regular_file())
            continue;
        // text() takes names relative to the run's directory, while the iterator gives full paths.
        const std::string name = entry.path().lexically_relative(run.path("")).string();
        EXPECT_EQ(run.text(name).find(key), std::string::npos) << name;
    }
}

}  // namespace
