// Headless runs of the demo program driven by scripts, checked through their dumps.
#include "hearth/platform/Runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>

#include "DemoProcess.h"
#include "PngFile.h"

namespace hearth {
namespace {

using testing::DemoRun;
using testing::findDumpedNode;
using testing::ProcessResult;
using testing::runProcess;

// The demo's red square sits at design (300, 450), the blue one at (700, 450) and the button
// at (512, 150), GL coordinates; in a 1024 x 768 window the red one is at pixel (300, 318).

TEST(Runner, TapByWindowPixelsFollowsTheWindowSize) {
    struct Case {
        const char* window;
        const char* tap;
    };
    // Each axis scales by itself. At 512x384 both halve, (300, 318) to (150, 159); at 2048x768
    // only x doubles, to 600.
    for (const Case& c :
         {Case{"1024x768", "300 318"}, Case{"512x384", "150 159"}, Case{"2048x768", "600 318"}}) {
        DemoRun demo;
        ProcessResult r;
        // The tap at 0.5 s starts a move that ends at 1.0 s, so the dump at 1.5 s sees it
        // finished.
        const auto dump = demo.runScript(std::string("0.5 tap ") + c.tap + "\n",
                                         {"--until", "1.5", "--window", c.window}, &r);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(dump["game"]["moves"], 1) << c.window;
        // The move of 100 points to the right took 0.5 s and is over.
        const auto* red = findDumpedNode(dump["tree"], "demo_red.png");
        ASSERT_NE(red, nullptr);
        EXPECT_EQ((*red)["position"], nlohmann::json({400.0, 450.0})) << c.window;
        EXPECT_EQ((*red)["running_actions"], 0);
        // The box is 96 points square around the position: 400 - 48 = 352 and 450 - 48 = 402.
        EXPECT_EQ((*red)["world_box"], nlohmann::json({352.0, 402.0, 96.0, 96.0}));
    }
}

TEST(Runner, DumpRecordsTimeSceneAudioSettingsAndLog) {
    DemoRun demo;
    ProcessResult r;
    const auto dump =
        demo.runScript("0.5 tap @demo_red.png\n0.75 dump mid.json\n1 key 124\n", {}, &r);
    ASSERT_EQ(r.status, 0) << r.err;
    // Without --until the run ends with the script's last event.
    EXPECT_DOUBLE_EQ(dump["time"].get<double>(), 1.0);
    // One second at 60 frames a second.
    EXPECT_EQ(dump["frames"], 60);
    EXPECT_EQ(dump["scene"], "DemoLayer");
    EXPECT_EQ(dump["transition"], nullptr);
    EXPECT_EQ(dump["settings"]["demo_moves"], 1);
    EXPECT_EQ(dump["audio"]["music"], "demo_music.mp3");
    EXPECT_EQ(dump["audio"]["music_playing"], true);
    EXPECT_EQ(dump["audio"]["music_volume"], 0.5);
    EXPECT_EQ(dump["audio"]["effects_volume"], 1.0);
    ASSERT_EQ(dump["audio"]["effects"].size(), 1u);
    EXPECT_EQ(dump["audio"]["effects"][0]["file"], "demo_pop.mp3");
    EXPECT_EQ(dump["audio"]["effects"][0]["t"], 0.5);
    EXPECT_EQ(dump["audio"]["effects"][0]["stopped"], nullptr);
    EXPECT_TRUE(dump["host_calls"].is_array());
    EXPECT_TRUE(dump["urls"].is_array());
    // back() on an empty array is undefined, so the test has to stop here if the log is empty.
    ASSERT_FALSE(dump["log"].empty());
    EXPECT_EQ(dump["log"].back()["line"], "Key with keycode 124 released");
    EXPECT_EQ(dump["log"].back()["t"], 1.0);
    EXPECT_EQ(dump["tree"]["type"], "Scene");
    EXPECT_EQ(dump["tree"]["children"][0]["type"], "DemoLayer");

    // The dump in the middle saw the square on its way.
    const auto mid = demo.readJson("mid.json");
    // A dump that was not written reads as null.
    ASSERT_FALSE(mid.is_null());
    EXPECT_EQ(mid["time"], 0.75);
    const auto* red = findDumpedNode(mid["tree"], "demo_red.png");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ((*red)["running_actions"], 1);
    // A quarter of a second into a move of half a second, the square is half way: 300 + 100 / 2 =
    // 350.
    EXPECT_NEAR((*red)["position"][0].get<double>(), 350.0, 0.01);
}

TEST(Runner, TapOnAnImageAndADrag) {
    DemoRun demo;
    ProcessResult r;
    // The drag runs from 1 s to 1.5 s, so --until 2 leaves time for it to finish.
    const auto dump = demo.runScript(
        "0.5 tap @demo_button.png\n1 drag @demo_blue.png 200 200 0.5\n", {"--until", "2"}, &r);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dump["game"]["bursts"], 1);
    EXPECT_EQ(dump["game"]["drags"], 1);
    // The drag ended at pixel (200, 200): design GL (200, 568).
    const auto* blue = findDumpedNode(dump["tree"], "demo_blue.png");
    ASSERT_NE(blue, nullptr);
    // Pixels count down from the top and GL coordinates up from the bottom, hence 768 - 200 = 568.
    EXPECT_EQ((*blue)["position"], nlohmann::json({200.0, 568.0}));
    EXPECT_NE(findDumpedNode(dump["tree"], "demo_spark.png"), nullptr);  // the burst
}

TEST(Runner, BackKeyEndsTheRun) {
    DemoRun demo;
    ProcessResult r;
    const auto dump = demo.runScript("1 key back\n3 tap 300 318\n", {"--until", "5"}, &r);
    ASSERT_EQ(r.status, 0) << r.err;
    // The run ends at the key, not at the 5 s of --until, so the tap at 3 s is never played and
    // the move count stays 0.
    EXPECT_EQ(dump["time"], 1.0);
    EXPECT_EQ(dump["game"]["moves"], 0);
    EXPECT_EQ(dump["log"].back()["line"], "Key with keycode 6 released");
}

TEST(Runner, BackgroundStopsTimersAndForegroundResumesThem) {
    DemoRun demo;
    ProcessResult r;
    const auto dump =
        demo.runScript("1.5 background\n3 dump bg.json\n4.5 foreground\n", {"--until", "6"}, &r);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto bg = demo.readJson("bg.json");
    // Script time goes on in the background, so this dump is still written at 3 s. Only the tick
    // at 1 s has happened by then.
    EXPECT_EQ(bg["game"]["ticks"], 1);
    EXPECT_EQ(bg["audio"]["music_playing"], false);
    // Three seconds in the background do not count: ticks at 1, 5 and 6.
    EXPECT_EQ(dump["game"]["ticks"], 3);
    EXPECT_EQ(dump["audio"]["music_playing"], true);

    DemoRun plain;
    // The same six seconds without a pause give a tick every second, the last one at 6 s included.
    EXPECT_EQ(plain.runScript("", {"--until", "6"})["game"]["ticks"], 6);
}

TEST(Runner, SameSeedSameRun) {
    const std::string script =
        "0.5 tap @demo_button.png\n1 tap @demo_red.png\n1.2 screenshot s.png\n2 dump d.json\n";
    struct Outcome {
        std::string dump, picture;
    };
    // Each run gets a directory of its own, and both files are compared as raw text, so a
    // difference in a single byte counts.
    auto runWithSeed = [&](const char* seed) {
        DemoRun demo;
        demo.runScript(script, {"--seed", seed});
        // Without live particles the random source would leave no trace in the dump, and equal
        // dumps would prove little.
        EXPECT_GT(demo.readJson("d.json")["game"]["particles"].get<int>(), 0);
        return Outcome{demo.readText("d.json"), demo.readText("s.png")};
    };
    const Outcome first = runWithSeed("7");
    const Outcome again = runWithSeed("7");
    EXPECT_EQ(again.dump, first.dump);
    EXPECT_EQ(again.picture, first.picture);
    // The burst's particles come from the random source: another seed draws them elsewhere.
    EXPECT_NE(runWithSeed("8").picture, first.picture);
}

TEST(Runner, ScreenshotsAreRealPngs) {
    DemoRun demo;
    ProcessResult r;
    // The two pictures take different routes: shot.png comes from a script event, last.png from
    // the command line option.
    demo.runScript("0.5 screenshot shot.png\n",
                   {"--screenshot", demo.path("last.png"), "--window", "512x384"}, &r);
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* name : {"shot.png", "last.png"}) {
        testing::PngPixels px;
        std::string error;
        ASSERT_TRUE(testing::readPngFile(demo.path(name), px, error)) << name << ": " << error;
        EXPECT_EQ(px.width, 512);
        EXPECT_EQ(px.height, 384);
        // The window is half the design size, so pixel (300, 318) becomes (150, 159).
        const auto red = px.at(150, 159);  // the red square's centre
        EXPECT_GT(red.r, 200);
        EXPECT_LT(red.g, 80);
        // The blue square at design (700, 450) halves in the same way, to (350, 159).
        const auto blue = px.at(350, 159);
        EXPECT_GT(blue.b, 200);
        EXPECT_LT(blue.r, 80);
    }
}

TEST(Runner, ScreenCaptureCompletesWithThePathInTheDataDirectory) {
    DemoRun demo;
    ProcessResult r;
    const auto dump = demo.runScript("0.5 host capture saved.png\n", {"--until", "1"}, &r);
    ASSERT_EQ(r.status, 0) << r.err;
    // The script gives a bare file name, and the capture lands in the data directory, not in the
    // working directory where screenshots and dumps go.
    const std::string path = demo.dataDir() + "/saved.png";
    // The line may stand anywhere in the log, so all entries are searched.
    bool logged = false;
    for (const auto& entry : dump["log"])
        logged = logged || entry["line"] == "capture saved: " + path;
    EXPECT_TRUE(logged) << dump["log"].dump();
    testing::PngPixels px;
    std::string error;
    EXPECT_TRUE(testing::readPngFile(path, px, error)) << error;
}

TEST(Runner, ErrorsStopTheRunWithTheirStatus) {
    struct Case {
        std::vector<std::string> args;
        const char* script;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{"--headless", "--bogus"}, "", 2, "unknown option '--bogus'"},
        {{"--headless", "--until", "soon"}, "", 2, "usage: hearth_demo"},
        {{"--headless"},
         "# fine\n1 tap 1 1\n2 tapp 3 4\n",
         2,
         "run.script:3: unknown event 'tapp'"},
        {{"--headless"}, "1 host nosuchentry\n", 2, "run.script:1: host: unknown host entry"},
        {{"--headless"},
         "0.5 tap 1 1\n1 tap @nothing.png\n",
         3,
         "run.script:2: no visible node shows nothing.png"},
        // Times that would never come.
        {{"--headless"}, "86401 tap 1 1\n", 2, "run.script:1: bad time '86401'"},
        {{"--headless"}, "1 drag 1 1 2 2 1e300\n", 2, "run.script:1: drag: drag needs a duration"},
        {{"--headless", "--until", "1e300"}, "", 2, "bad value '1e300' for --until"},
        // Files the run was asked for and cannot write end it.
        {{"--headless", "--dump", "run.script/end.json"}, "", 4, "cannot write the dump"},
        {{"--headless", "--screenshot", "run.script/end.png"},
         "",
         4,
         "cannot write the screenshot"},
    };
    for (const Case& c : cases) {
        // A new directory for each case keeps one case's files out of the next.
        DemoRun demo;
        demo.writeScript(c.script);
        std::vector<std::string> args = c.args;
        args.push_back("--script");
        args.push_back(demo.path("run.script"));
        const ProcessResult r = demo.run(args);
        EXPECT_EQ(r.status, c.status) << c.script << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST(Runner, AScriptThatIsNoPlainFileIsAUsageError) {
    DemoRun demo;
    std::filesystem::create_directories(demo.path("scripts"));
    for (const std::string& script : {demo.path("scripts"), std::string("/dev/null")}) {
        const ProcessResult r = demo.run({"--headless", "--script", script});
        EXPECT_EQ(r.status, 2) << script;
        EXPECT_NE(r.err.find(script + ":0: not a regular file"), std::string::npos) << r.err;
    }
}

TEST(Runner, AFileThatCannotBeWrittenMidScriptEndsTheRunThere) {
    DemoRun demo;
    demo.writeScript("", "blocked");  // a file where the dump wants a directory
    ProcessResult r;
    // The second dump is due at the same moment as the failing one, so its absence shows that the
    // run stops at the failed line and does not finish the frame's remaining events. The final
    // dump is still written, as its time is read below.
    const auto end = demo.runScript("0.5 dump blocked/a.json\n0.5 dump b.json\n2 dump c.json\n",
                                    {"--until", "5"}, &r);
    EXPECT_EQ(r.status, 4) << r.err;
    const std::string message = "hearth_demo: cannot write the dump blocked/a.json\n";
    ASSERT_NE(r.err.find(message), std::string::npos) << r.err;
    // Searching again from one character past the first match finds only a second copy of the
    // message.
    EXPECT_EQ(r.err.find(message, r.err.find(message) + 1), std::string::npos) << "said once";
    EXPECT_NEAR(end["time"].get<double>(), 0.5, 0.02) << "the run ends with the failed line";
    // readJson gives null for a file that was never written.
    EXPECT_EQ(demo.readJson("b.json"), nullptr);
    EXPECT_EQ(demo.readJson("c.json"), nullptr);
}

TEST(Runner, DataDirectoryIsTheGivenOneOrAPrivateOneUnderHome) {
    DemoRun demo;
    // DemoRun::run adds --data to every call, which would hide the default directory, so the
    // program is started through runProcess here.
    const auto run = [&](const std::map<std::string, std::string>& env,
                         std::vector<std::string> args = {}) {
        args.insert(args.begin(), {"--headless", "--until", "0.1"});
        return runProcess(demo, HEARTH_DEMO_EXE, args, env);
    };
    // No home and no --data: no shared fallback, a clear message.
    for (const auto& env : {std::map<std::string, std::string>{{"HOME", "<unset>"}},
                            std::map<std::string, std::string>{{"HOME", ""}},
                            std::map<std::string, std::string>{{"HOME", "/no/such/home"}}}) {
        std::map<std::string, std::string> full = env;
        // An XDG_DATA_HOME inherited from the machine running the tests could supply a directory
        // and hide the missing home.
        full.emplace("XDG_DATA_HOME", "<unset>");
        const ProcessResult r = run(full);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_NE(r.err.find("no home directory to keep the settings in"), std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("pass --data DIR"), std::string::npos) << r.err;
    }

    // A home: the directory is made there, private.
    std::filesystem::create_directories(demo.path("home"));
    // Only the home itself exists beforehand, so the four levels checked below are made by the
    // program.
    const ProcessResult r = run({{"HOME", demo.path("home")}, {"XDG_DATA_HOME", "<unset>"}});
    EXPECT_EQ(r.status, 0) << r.err;
    for (const char* made : {"home/.local", "home/.local/share", "home/.local/share/tolvane",
                             "home/.local/share/tolvane/hearth_demo"}) {
        // perms::all covers the read, write and execute bits only, so a set-group-ID bit inherited
        // from the parent directory does not matter. What remains must be 0700, with nothing for
        // group or others.
        EXPECT_EQ(
            std::filesystem::status(demo.path(made)).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all)
            << made;
    }
    // --data wins; a --data that cannot be a directory is a usage error.
    EXPECT_EQ(run({{"HOME", "<unset>"}}, {"--data", demo.path("given")}).status, 0);
    // Nobody made this directory beforehand; the program creates the one it is given.
    EXPECT_TRUE(std::filesystem::is_directory(demo.path("given")));
    demo.writeScript("", "plain");
    // "plain" is a file, so no directory can be made below it. This gives status 2, unlike the
    // status 1 for a missing home.
    EXPECT_EQ(run({{"HOME", "<unset>"}}, {"--data", demo.path("plain/data")}).status, 2);
}

TEST(Runner, ALaunchSweepsWhatAnInterruptedSaveLeftInTheDataDirectory) {
    DemoRun demo;
    std::filesystem::create_directories(demo.dataDir());
    // A kill between a temporary write and its rename leaves exactly this behind.
    const std::string left = demo.dataDir() + "/.UserDefault.json.tmp-k1lled";
    // The unnamed stream closes at the end of this statement. Writing after the time is set back
    // below would make the file look new again.
    std::ofstream(left) << "{\"isMusicOn\": false}\n";
    std::filesystem::last_write_time(
        left, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(2));
    const std::string outside = demo.path(".UserDefault.json.tmp-k1lled");
    // The copy has the same name and content, and its time is set back in the same way because
    // copying makes a new file. Only the directory tells the two apart.
    std::filesystem::copy_file(left, outside);
    std::filesystem::last_write_time(
        outside, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(2));

    ProcessResult r;
    demo.runScript("0.5 tap 1 1\n", {}, &r);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_TRUE(std::filesystem::exists(outside)) << "only the data directory is swept";
}

TEST(Runner, WithoutADisplayItNamesHeadless) {
    DemoRun demo;
    // SDL_VIDEODRIVER is removed as well, since an inherited value such as dummy would let SDL
    // start without a display.
    const ProcessResult r = demo.run(
        {},
        {{"DISPLAY", "<unset>"}, {"WAYLAND_DISPLAY", "<unset>"}, {"SDL_VIDEODRIVER", "<unset>"}});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
    // Exactly one newline means the message is a single line.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST(Runner, HelpAndVersion) {
    DemoRun demo;
    // Neither call passes --headless, so on a machine without a display they exit with 0 only if
    // they are answered before a window is needed.
    EXPECT_EQ(demo.run({"--help"}).status, 0);
    EXPECT_EQ(demo.run({"--version"}).status, 0);
}

}  // namespace
}  // namespace hearth
