// The game's shared library in a real Java VM, under -Xcheck:jni: the JVM host plays the same
// scripts as the program `crustwick` and must make the same calls to its host, leave the same
// settings, survive a broken host, and open a window when asked.
#include <gtest/gtest.h>

#include <filesystem>

#include "HostRun.h"
#include "tests/hearth/platform/XvfbServer.h"

namespace {

using jvm_testing::e2eScriptPath;
using jvm_testing::Host;
using jvm_testing::HostRun;
using jvm_testing::json;
using jvm_testing::scriptPath;

/// The host calls of a dump as the two hosts must agree on them: method, signature, arguments
/// (the run's own folder written "RUN") and whether the host had the method. Not the times:
/// an answer from the JVM host's UI thread reaches the engine a frame later.
json comparable(const json& dump, const std::string& runDir) {
    json out = json::array();
    for (const json& c : dump["host_calls"]) {
        json args = json::array();
        for (const json& a : c["args"]) {
            std::string text = a.is_string() ? a.get<std::string>() : a.dump();
            if (text.rfind(runDir, 0) == 0)
                text = "RUN" + text.substr(runDir.size());
            args.push_back(text);
        }
        out.push_back({c["method"], c["signature"], args, c["found"]});
    }
    return out;
}

std::vector<std::string> callsTo(const json& dump, const std::string& method) {
    std::vector<std::string> out;
    for (const json& c : dump["host_calls"]) {
        if (c["method"] == method)
            out.push_back(c["found"] ? "found" : "missing");
    }
    return out;
}

std::vector<std::string> warnings(const json& dump) {
    std::vector<std::string> out;
    for (const json& l : dump["log"]) {
        const std::string line = l["line"];
        if (line.find("warning") != std::string::npos)
            out.push_back(line);
    }
    return out;
}

/// Checked JNI reports misuse on standard output, where the game itself writes nothing.
void expectNoJniComplaint(const HostRun& run) {
    EXPECT_EQ(run.out(), "") << "-Xcheck:jni reported misuse";
    EXPECT_EQ(run.err().find("WARNING"), std::string::npos) << run.err();
}

TEST(JvmHost, MakesTheSameHostCallsAsTheDesktopForEachAdNetworkOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> flags;
        bool flagsAsProperties;  // -Dcrustwick.host.KEY=VALUE instead of --host KEY=VALUE
        std::vector<std::string> appLovin, startApp;  // the lookups, over the three ad requests
    };
    const Case cases[] = {
        {"AppLovin shows", {"applovin=shown"}, false, {"found", "found", "found"}, {}},
        {"AppLovin missing, StartApp present",
         {"applovin=missing"},
         true,
         {"missing", "missing", "missing"},
         {"found", "found", "found"}},
        // A host class that lacks both ad methods: the requests count, the game plays on.
        {"no network",
         {"applovin=missing", "startapp=missing"},
         false,
         {"missing", "missing", "missing"},
         {"missing", "missing", "missing"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> hostArgs, javaOptions;
        for (const std::string& f : c.flags) {
            hostArgs.insert(hostArgs.end(), {"--host", f});
            javaOptions.push_back("-Dcrustwick.host." + f);
        }
        HostRun desktop(Host::Desktop);
        ASSERT_EQ(desktop.play(scriptPath("host_calls.script"), hostArgs), 0) << desktop.err();
        HostRun jvm(Host::Jvm, c.flagsAsProperties ? javaOptions : std::vector<std::string>{});
        ASSERT_EQ(jvm.play(scriptPath("host_calls.script"),
                           c.flagsAsProperties ? std::vector<std::string>{} : hostArgs),
                  0)
            << jvm.err();
        expectNoJniComplaint(jvm);

        for (const char* name :
             {"rate_popup.json", "squeezed.json", "quiet.json", "sharing.json", "end.json"}) {
            SCOPED_TRACE(name);
            const json d = desktop.dump(name), j = jvm.dump(name);
            ASSERT_TRUE(j.is_object());
            EXPECT_EQ(comparable(j, jvm.dir()), comparable(d, desktop.dir()));
            EXPECT_EQ(j["settings"], d["settings"]);
            EXPECT_EQ(j["scene"], d["scene"]);
            EXPECT_EQ(j["audio"]["music_volume"], d["audio"]["music_volume"]);
            EXPECT_EQ(j["audio"]["effects_volume"], d["audio"]["effects_volume"]);
        }

        // What the two agree on is what the host's flags ask for.
        const json end = jvm.dump("end.json");
        EXPECT_EQ(end["scene"], "Phase_1");
        EXPECT_EQ(callsTo(end, "showApplovinFullAd"), c.appLovin);
        EXPECT_EQ(callsTo(end, "showStartAppFullAd"), c.startApp);
        EXPECT_EQ(callsTo(end, "Ads_No_Display"), std::vector<std::string>{"found"});
        EXPECT_EQ(jvm.dump("rate_popup.json")["game"]["isReviewRunning"], true);
        EXPECT_EQ(jvm.dump("squeezed.json")["settings"]["AdScaleRatio"], 0.8828125);
        EXPECT_EQ(end["settings"]["AdScaleRatio"], 1.0);
        EXPECT_EQ(end["settings"]["isRecievedVideoAd"], 1);
        EXPECT_EQ(jvm.dump("quiet.json")["audio"]["music_volume"], 0.0);
        EXPECT_EQ(end["audio"]["music_volume"], 0.3);

        // The activity asked for the ids from Java, and every callback came from its UI
        // thread, not the engine's.
        EXPECT_EQ(end["game"]["host"]["applovin_key_received"], true);
        EXPECT_EQ(end["game"]["host"]["startapp_id_received"], true);
        const json& entries = end["game"]["jvm"]["entry_points"];
        for (const char* entry : {"resetviewscale", "resetviewscale1", "rewardAdSuccessCallback",
                                  "volumeOff", "volumeOn", "saveShareCallback"}) {
            SCOPED_TRACE(entry);
            EXPECT_EQ(entries[entry], json({{"engine_thread", 0}, {"other_threads", 1}}));
        }
        EXPECT_EQ(entries["rewardAdFailedCallback"]["other_threads"], 2);
        // At start, and for each of the script's two lines (each asks for both ids).
        EXPECT_EQ(entries["initScaleVal"]["other_threads"], 3);

        // sharePhoto got the picture's path as a Java string; the host finished the share.
        const json sharing = jvm.dump("sharing.json");
        const auto shares = sharing["host_calls"].back();
        ASSERT_EQ(shares["method"], "sharePhoto");
        const std::string picture = jvm.dataDir() + "/Saved_Image.png";
        EXPECT_EQ(shares["args"], json::array({picture}));
        EXPECT_EQ(sharing["game"]["host"]["share_open"], picture);
        EXPECT_EQ(sharing["game"]["isShareRunning"], true);
        EXPECT_EQ(jvm.text("data/Saved_Image.png").substr(1, 3), "PNG");
        EXPECT_EQ(end["game"]["isShareRunning"], false);
        EXPECT_EQ(end["game"]["host"]["share_open"], nullptr);
    }
}

TEST(JvmHost, PlaysAWholeRoundWithoutJniMisuse) {
    HostRun desktop(Host::Desktop), jvm(Host::Jvm);
    const std::vector<std::string> args = {"--seed", "1", "--host", "share=auto"};
    ASSERT_EQ(desktop.play(e2eScriptPath("full_round.script"), args), 0) << desktop.err();
    ASSERT_EQ(jvm.play(e2eScriptPath("full_round.script"), args), 0) << jvm.err();
    expectNoJniComplaint(jvm);
    const json d = desktop.dump("home.json"), j = jvm.dump("home.json");
    EXPECT_EQ(j["scene"], "Main_Scrren");
    EXPECT_EQ(comparable(j, jvm.dir()), comparable(d, desktop.dir()));
    EXPECT_EQ(j["settings"], d["settings"]);
    EXPECT_TRUE(warnings(j).empty()) << j["log"];
}

TEST(JvmHost, HostMethodsThatThrowLeaveTheGameRunning) {
    HostRun jvm(Host::Jvm,
                {"-Dcrustwick.throwFrom=showApplovinFullAd,BannerLoad,showLoadingBar,sharePhoto"});
    ASSERT_EQ(jvm.play(scriptPath("host_calls.script"), {"--host", "host_banner_px=60"}), 0)
        << jvm.err();
    expectNoJniComplaint(jvm);
    const json end = jvm.dump("end.json");
    EXPECT_EQ(end["scene"], "Phase_1");
    EXPECT_NEAR(end["time"].get<double>(), 51.0, 0.02);

    // Each failing method is logged once, however often it is called.
    const std::vector<std::string> logged = warnings(end);
    ASSERT_EQ(logged.size(), 4u) << end["log"];
    for (const char* method : {"BannerLoad()V", "showApplovinFullAd()Z", "showLoadingBar()V",
                               "sharePhoto(Ljava/lang/String;)V"}) {
        SCOPED_TRACE(method);
        const auto lines = std::count_if(logged.begin(), logged.end(), [&](const std::string& l) {
            return l.find(std::string("host method ") + method + " threw") != std::string::npos;
        });
        EXPECT_EQ(lines, 1);
    }
    // AppLovin throwing counts as no ad shown: each request went on to StartApp.
    EXPECT_EQ(callsTo(end, "showApplovinFullAd").size(), 3u);
    EXPECT_EQ(callsTo(end, "showStartAppFullAd").size(), 3u);
    // The banner that failed to load never reported its height: the one report is the script's.
    EXPECT_EQ(end["game"]["jvm"]["entry_points"]["resetviewscale"]["other_threads"], 1);
    EXPECT_EQ(end["game"]["host"]["share_open"], nullptr);
}

TEST(JvmHost, AnswersBadArgumentsAsTheDesktopDoes) {
    HostRun jvm(Host::Jvm);
    EXPECT_EQ(jvm.run({"--headless", "--until", "1", "--host", "applovin=sometimes"}), 2);
    EXPECT_NE(jvm.err().find("bad value 'sometimes' for --host applovin"), std::string::npos)
        << jvm.err();
    EXPECT_EQ(jvm.run({"--version"}), 0);
    EXPECT_EQ(jvm.out(), "crustwick-jvm " CRUSTWICK_VERSION "\n");
}

TEST(JvmHost, OpensAWindowWhenAsked) {
    hearth::testing::XvfbServer x;
    x.start();
    ASSERT_FALSE(x.display().empty()) << "Xvfb could not be started (tools/deps.sh installs it)";
    HostRun jvm(Host::Jvm);
    ASSERT_EQ(jvm.run({"--until", "1", "--screenshot", jvm.path("window.png")},
                      {{"DISPLAY", x.display()}, {"SDL_VIDEODRIVER", "x11"}}),
              0)
        << jvm.err();
    expectNoJniComplaint(jvm);
    EXPECT_NE(jvm.err().find("crustwick-jvm: window 1024x768, video x11"), std::string::npos)
        << jvm.err();
    EXPECT_EQ(jvm.text("window.png").substr(1, 3), "PNG");
    EXPECT_GT(std::filesystem::file_size(jvm.path("window.png")), 10000u);
}

}  // namespace
