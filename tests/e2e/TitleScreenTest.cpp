// The title screen played by the real program from short scripts: the back key and the host's
// exit dialog, the sound switch and what the next launch makes of it, More and the maker's
// page. (The --host flags' own runs are in tests/desktop/.)
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/app/ProductConfig.h"
#include "tests/e2e/GameRun.h"

using e2e::GameRun;
using e2e::json;
using e2e::RunResult;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr double kFrame = 1.0 / 60.0;

json playOk(const GameRun& game, const std::string& script,
            const std::vector<std::string>& extra = {}) {
    const RunResult result = game.play(script, extra);
    EXPECT_EQ(result.status, 0) << result.err;
    return game.dump("end.json");
}

}  // namespace

TEST(TitleScreen, BackKeyAsksTheHostToConfirmLeaving) {
    GameRun game;
    const json end = playOk(game, "title_back.script");
    ASSERT_TRUE(end.is_object());
    // Only the back key (code 6) reaches the host, even in the title's first seconds; the
    // scene itself never leaves (the host stays: --host exit defaults to stay).
    EXPECT_THAT(e2e::hostCalls(end), ElementsAre("BannerLoad found", "showExitPop found"));
    EXPECT_NEAR(end["host_calls"][1]["t"].get<double>(), 5.0, kFrame);
    EXPECT_EQ(end["host_calls"][1]["signature"], "()V");
    EXPECT_THAT(end["host_calls"][1]["args"], IsEmpty());
    EXPECT_EQ(game.dump("after_back.json")["scene"], "Main_Scrren");
    EXPECT_EQ(end["scene"], "Main_Scrren");
    EXPECT_DOUBLE_EQ(end["time"], 8.0);
    EXPECT_THAT(end["urls"], IsEmpty());
}

TEST(TitleScreen, SoundSwitchesMusicAndEffectsTogetherAndIsKept) {
    GameRun game;
    const json end = playOk(game, "title_sound.script");
    ASSERT_TRUE(end.is_object());

    // Off: both switches stored, both volumes 0; the tune keeps playing, silently.
    const json off = game.dump("off.json");
    EXPECT_EQ(off["settings"]["isMusicOn"], false);
    EXPECT_EQ(off["settings"]["isSoundOn"], false);
    EXPECT_EQ(off["game"]["isMusicOn"], false);
    EXPECT_EQ(off["audio"]["music_volume"], 0.0);
    EXPECT_EQ(off["audio"]["effects_volume"], 0.0);
    EXPECT_EQ(off["audio"]["music"], "bg_sound.mp3");
    EXPECT_TRUE(off["audio"]["music_playing"]);
    ASSERT_NE(e2e::nodeShowing(off, "mainscreen_Sound_off.png"), nullptr);

    // On again, at the switch's 0.5 for music.
    const json on = game.dump("on.json");
    EXPECT_EQ(on["settings"]["isMusicOn"], true);
    EXPECT_EQ(on["settings"]["isSoundOn"], true);
    EXPECT_EQ(on["audio"]["music_volume"], 0.5);
    EXPECT_EQ(on["audio"]["effects_volume"], 1.0);

    // One tap sound per switch: the tap at 7.7 s fell in the 0.4 s after the first.
    std::vector<double> taps;
    for (const auto& e : end["audio"]["effects"]) {
        if (e["file"] == "tap button.mp3")
            taps.push_back(e["t"]);
    }
    ASSERT_EQ(taps.size(), 3u);
    EXPECT_NEAR(taps[0], 7.5, kFrame);
    EXPECT_NEAR(taps[1], 8.5, kFrame);
    EXPECT_NEAR(taps[2], 9.5, kFrame);
    EXPECT_EQ(end["settings"]["isMusicOn"], false);

    // The next launch restores "off": the title still starts its tune, at volume 0, and
    // shows the switch off. The first-launch seeding does not run again.
    const RunResult relaunch = game.run({"--headless", "--until", "6", "--dump",
                                         game.path("relaunch.json"), "--data", game.path("data")});
    ASSERT_EQ(relaunch.status, 0) << relaunch.err;
    const json again = game.dump("relaunch.json");
    ASSERT_TRUE(again.is_object());
    EXPECT_EQ(again["scene"], "Main_Scrren");
    EXPECT_EQ(again["game"]["isMusicOn"], false);
    EXPECT_EQ(again["game"]["isSoundOn"], false);
    EXPECT_EQ(again["audio"]["music"], "bg_sound.mp3");
    EXPECT_TRUE(again["audio"]["music_playing"]);
    EXPECT_EQ(again["audio"]["music_volume"], 0.0);
    EXPECT_EQ(again["audio"]["effects_volume"], 0.0);
    EXPECT_NE(e2e::nodeShowing(again, "mainscreen_Sound_off.png"), nullptr);
    EXPECT_THAT(e2e::nodesShowing(again, "mainscreen_Sound.png"), IsEmpty());
    EXPECT_EQ(again["settings"]["isGameLaunchFirstTime"], true);
    EXPECT_EQ(again["settings"]["AdScaleRatio"], 1.0);
}

TEST(TitleScreen, MoreOpensTheMakersPageOnceForTwoQuickTaps) {
    GameRun game;
    const json end = playOk(game, "title_more.script");
    ASSERT_TRUE(end.is_object());
    // Taps at 7.5 and 7.6 s open it once, 0.4 s after the first; the tap at 8.6 s, after the
    // button's 1 s rest, opens it again.
    const json& urls = end["urls"];
    ASSERT_EQ(urls.size(), 2u) << urls;
    EXPECT_NEAR(urls[0]["t"].get<double>(), 7.9, kFrame);
    EXPECT_NEAR(urls[1]["t"].get<double>(), 9.0, kFrame);
    for (const auto& url : urls) {
        EXPECT_EQ(url["url"], MORE_GAMES_URL);
        EXPECT_TRUE(url["opened"]);
    }
    EXPECT_THAT(e2e::effectFiles(end),
                ElementsAre("title.mp3", "tap button.mp3", "tap button.mp3"));
    EXPECT_EQ(end["scene"], "Main_Scrren");
}
