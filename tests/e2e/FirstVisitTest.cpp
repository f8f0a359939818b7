// A first visit played by the real program from a script: splash, title, selection and all of
// Phase 1, checked through the dumps taken along the way; the first full-screen-ad request
// going to AdMob; and the same script and seed giving the same run twice.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/GameRun.h"

using e2e::GameRun;
using e2e::json;
using e2e::RunResult;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr double kFrame = 1.0 / 60.0;

/// The reward burst's sound: one of two, drawn at random.
bool isRewardSound(const std::string& file) {
    return file == "bigstars.mp3" || file == "category_change3.mp3";
}

/// What the first visit played, in order, with the reward sounds folded into "reward".
std::vector<std::string> effectKinds(const json& dump) {
    std::vector<std::string> kinds;
    for (const std::string& file : e2e::effectFiles(dump)) {
        if (isRewardSound(file))
            kinds.emplace_back("reward");
        else if (file.rfind("Appri_vocal_", 0) == 0)
            kinds.emplace_back("praise");
        else
            kinds.push_back(file);
    }
    return kinds;
}

const json& effectNamed(const json& dump, const std::string& file) {
    for (const auto& e : dump["audio"]["effects"]) {
        if (e["file"] == file)
            return e;
    }
    static const json none;
    ADD_FAILURE() << "no effect " << file;
    return none;
}

void expectAt(const json& node, float x, float y) {
    EXPECT_FLOAT_EQ(node["position"][0].get<float>(), x);
    EXPECT_FLOAT_EQ(node["position"][1].get<float>(), y);
}

const json& node(const json& dump, const std::string& image) {
    const json* found = e2e::nodeShowing(dump, image);
    // Fails every check made on it, without reaching into missing keys.
    static const json none = {{"visible", false}, {"position", {-1e9, -1e9}}, {"rotation", -1e9}};
    if (!found) {
        ADD_FAILURE() << "not exactly one node showing " << image << " at t=" << dump["time"];
        return none;
    }
    return *found;
}

}  // namespace

TEST(FirstVisit, PlaysSplashTitleSelectionAndPhase1) {
    GameRun game;
    const RunResult result = game.play("first_visit.script", {"--until", "38.9", "--seed", "7"});
    ASSERT_EQ(result.status, 0) << result.err;

    // Splash, then the title screen at 2.5 s, straight (no transition).
    const json splash = game.dump("splash.json");
    const json title = game.dump("title.json");
    ASSERT_TRUE(splash.is_object() && title.is_object());
    EXPECT_EQ(splash["scene"], "SplashScreen");
    EXPECT_EQ(title["scene"], "Main_Scrren");
    EXPECT_TRUE(title["transition"].is_null());

    // The first launch seeded the store before the splash ran.
    const json firstLaunch = {{"isGameLaunchFirstTime", true},
                              {"isMusicOn", true},
                              {"isSoundOn", true},
                              {"isReviewCancle", 0},
                              {"AdScaleRatio", 1.0},
                              {"Level_1_open", 0},
                              {"Level_2_open", 0},
                              {"Level_3_open", 0},
                              {"Level_4_open", 0},
                              {"Level_5_open", 0},
                              {"Level_6_open", 0},
                              {"Level_7_open", 0},
                              {"Level_8_open", 0}};
    EXPECT_EQ(splash["settings"], firstLaunch);
    EXPECT_TRUE(splash["audio"]["music"].is_null());
    EXPECT_EQ(splash["audio"]["music_volume"], 0.5);
    EXPECT_EQ(splash["audio"]["effects_volume"], 1.0);

    // The bridge started AdMob on the way to the title, which opened with its music.
    EXPECT_FALSE(splash["game"]["admob"]["initialised"]);
    EXPECT_TRUE(title["game"]["admob"]["initialised"]);
    EXPECT_EQ(title["game"]["admob"]["caches"],
              json::parse(R"([{"placement":"gameover","t":2.5},{"placement":"home","t":2.5}])"));
    EXPECT_EQ(title["audio"]["music"], "bg_sound.mp3");
    EXPECT_TRUE(title["audio"]["music_playing"]);

    // Play: the title stays for 1 s, then fades to the selection.
    EXPECT_EQ(game.dump("play_tapped.json")["scene"], "Main_Scrren");
    const json fade = game.dump("fade.json");
    EXPECT_EQ(fade["scene"], "LevelScreen");
    EXPECT_EQ(fade["transition"], "fade");

    // A pizza tapped while the belts still run is ignored; the one after 5 s is kept.
    EXPECT_EQ(game.dump("before_choice.json")["game"]["which_pizza"], 0);
    const json chosen = game.dump("chosen.json");
    EXPECT_EQ(chosen["scene"], "LevelScreen");
    EXPECT_EQ(chosen["game"]["which_pizza"], 3);
    const json slide = game.dump("slide.json");
    EXPECT_EQ(slide["scene"], "Phase_1");
    EXPECT_EQ(slide["transition"], "slide_in_top");

    // Mid-pour: the flour bag tilted over the bowl, its stream showing.
    const json pour = game.dump("pour.json");
    EXPECT_TRUE(pour["transition"].is_null());
    const json& bag = node(pour, "Phase_1_flour_bag.png");
    expectAt(bag, 619, 328);
    EXPECT_FLOAT_EQ(bag["rotation"].get<float>(), -35.0f);
    const json& stream = node(pour, "Phase_1_flour_ani_2.png");
    EXPECT_TRUE(stream["visible"]);
    expectAt(stream, 560, 298);
    EXPECT_FALSE(node(pour, "hand_indigation.png")["visible"]);

    // After the milk the hand points at the machine's button.
    const json milk = game.dump("milk.json");
    const json& hand = node(milk, "hand_indigation.png");
    EXPECT_TRUE(hand["visible"]);
    EXPECT_FLOAT_EQ(hand["position"][0].get<float>(), 358.0f);
    EXPECT_FLOAT_EQ(hand["rotation"].get<float>(), 235.0f);

    // The mixer runs and the next button is up; every ingredient is used.
    const json mixer = game.dump("mixer.json");
    EXPECT_TRUE(node(mixer, "Level_next_btn.png")["visible"]);
    EXPECT_TRUE(node(mixer, "Phase_1_machine_mixer_ani_1.png")["visible"]);
    EXPECT_FLOAT_EQ(node(mixer, "Phase_1_machine_2.png")["rotation"].get<float>(), 30.0f);
    EXPECT_FLOAT_EQ(node(mixer, "Phase_1_machine_btn.png")["rotation"].get<float>(), 180.0f);
    EXPECT_FALSE(node(mixer, "Phase_1_egg_tray_main.png")["visible"]);
    expectAt(node(mixer, "Phase_1_cheese.png"), 498, 205);
    for (const char* poured : {"Phase_1_flour_bag.png", "Pase_1_sugar_bag.png",
                               "Pase_1_salt_bag.png", "phase_1_milk_bottle_1.png"}) {
        SCOPED_TRACE(poured);
        expectAt(node(mixer, poured), 1300, 353);
    }
    EXPECT_FALSE(node(mixer, "hand_indigation.png")["visible"]);

    const json end = game.dump("end.json");
    ASSERT_TRUE(end.is_object());
    // The next button tapped: still here during its 0.5 s.
    EXPECT_EQ(end["scene"], "Phase_1");
    EXPECT_TRUE(end["transition"].is_null());
    EXPECT_EQ(end["game"]["which_pizza"], 3);

    // The selection opened the levels; the banner logic left the full height.
    json expected = firstLaunch;
    expected["Level_1_open"] = 1;
    EXPECT_EQ(end["settings"], expected);

    // The first full-screen-ad request, 0.7 s after the selection opened: AppLovin is there
    // but has nothing, AdMob has no "gameover", so StartApp is asked.
    EXPECT_THAT(e2e::hostCalls(end), ElementsAre("BannerLoad found", "showApplovinFullAd found",
                                                 "showStartAppFullAd found"));
    const json& calls = end["host_calls"];
    EXPECT_DOUBLE_EQ(calls[0]["t"], 3.0);  // AdMob's home banner failed: the host's instead
    for (std::size_t i : {1u, 2u}) {
        EXPECT_NEAR(calls[i]["t"].get<double>(), 8.5 + 0.7, kFrame);
        EXPECT_EQ(calls[i]["signature"], "()Z");
        EXPECT_THAT(calls[i]["args"], IsEmpty());
    }
    EXPECT_THAT(e2e::logLines(end), ElementsAre("D/main: crustwick_main", "LEvel Screen1",
                                                "Show Applovin FullAd", "LEvel Screen1"));
    EXPECT_NEAR(end["log"][1]["t"].get<double>(), 8.5, kFrame);
    EXPECT_NEAR(end["log"][3]["t"].get<double>(), 14.5, kFrame);
    EXPECT_EQ(end["game"]["fullAdCounter"], 8);
    EXPECT_TRUE(end["game"]["isFullAdDisplay"]);
    EXPECT_THAT(end["game"]["admob"]["shows"], IsEmpty());
    EXPECT_THAT(end["urls"], IsEmpty());

    // What was heard: the title's jingle, Play's sparkle and burst, the pizza's burst; in
    // Phase 1 a tap per pick-up (the short drop included, the one in the guard not), a reward
    // per drop, the mixer's praise and cheer, and the next button's tap.
    EXPECT_THAT(effectKinds(end),
                ElementsAre("title.mp3", "particle_sparkle.mp3", "reward", "reward",
                            "tap button.mp3", "tap button.mp3", "reward",  // flour
                            "tap button.mp3", "reward",                    // egg
                            "tap button.mp3", "reward",                    // cheese
                            "tap button.mp3", "reward",                    // sugar
                            "tap button.mp3", "reward",                    // salt
                            "tap button.mp3", "reward",                    // milk
                            "tap button.mp3", "praise", "cheer.mp3",       // mixer
                            "tap button.mp3"));
    EXPECT_NEAR(effectNamed(end, "title.mp3")["t"].get<double>(), 3.5, kFrame);
    EXPECT_NEAR(effectNamed(end, "particle_sparkle.mp3")["t"].get<double>(), 7.5, kFrame);
    EXPECT_NEAR(end["audio"]["effects"][3]["t"].get<double>(), 14.0 + kFrame, kFrame);
    EXPECT_NEAR(effectNamed(end, "cheer.mp3")["t"].get<double>(), 36.0 + 1.25, kFrame);
    for (const auto& e : end["audio"]["effects"]) {
        const std::string file = e["file"];
        if (file.rfind("Appri_vocal_", 0) != 0)
            continue;
        EXPECT_THAT(file, testing::MatchesRegex("Appri_vocal_[1-6]\\.mp3"));
        EXPECT_NEAR(e["t"].get<double>(), 36.5, kFrame);
        EXPECT_NEAR(e["stopped"].get<double>(), 38.5, kFrame);  // cut after 2 s
    }
    EXPECT_EQ(end["audio"]["music"], "bg_sound.mp3");
    EXPECT_TRUE(end["audio"]["music_playing"]);
    EXPECT_EQ(end["audio"]["music_volume"], 0.5);
    EXPECT_EQ(end["audio"]["effects_volume"], 1.0);
}

// The same first request with AppLovin's method missing and an AdMob "gameover" ad to show:
// AdMob shows it, the game is silent while it is up and gets its sound back when it closes.
TEST(FirstVisit, FullScreenAdFromAdMobMutesTheGameWhileItIsUp) {
    GameRun game;
    const RunResult result = game.play("to_selection.script",
                                       {"--host", "applovin=missing", "--host", "admob=gameover"});
    ASSERT_EQ(result.status, 0) << result.err;
    const json end = game.dump("end.json");
    const json open = game.dump("ad_open.json");
    ASSERT_TRUE(end.is_object() && open.is_object());
    EXPECT_EQ(end["scene"], "LevelScreen");

    // Looked up and skipped, then AdMob; StartApp is not asked.
    EXPECT_THAT(e2e::hostCalls(end), ElementsAre("BannerLoad found", "showApplovinFullAd missing"));
    EXPECT_NEAR(end["host_calls"][1]["t"].get<double>(), 8.5 + 0.7, kFrame);
    EXPECT_THAT(e2e::logLines(end),
                ElementsAre("D/main: crustwick_main", "LEvel Screen1", "Show AdMob FullAd"));
    const json& shows = end["game"]["admob"]["shows"];
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0]["placement"], "gameover");
    EXPECT_NEAR(shows[0]["t"].get<double>(), 9.2, kFrame);
    EXPECT_EQ(end["game"]["fullAdCounter"], 8);

    // Up (0.8 s later): music and effects at 0, the tune still running underneath.
    EXPECT_EQ(open["audio"]["music_volume"], 0.0);
    EXPECT_EQ(open["audio"]["effects_volume"], 0.0);
    EXPECT_TRUE(open["audio"]["music_playing"]);
    EXPECT_FALSE(open["settings"].contains("isRecievedVideoAd"));
    // Closed 2 s after it came: the bridge's 0.3 for music, full effects, and the ad counts
    // as watched.
    EXPECT_EQ(end["audio"]["music_volume"], 0.3);
    EXPECT_EQ(end["audio"]["effects_volume"], 1.0);
    EXPECT_EQ(end["settings"]["isRecievedVideoAd"], 1);
    EXPECT_EQ(end["settings"]["isMusicOn"], true);
}

TEST(FirstVisit, SameScriptAndSeedGiveTheSameRun) {
    GameRun first, second;
    for (GameRun* game : {&first, &second}) {
        const RunResult result =
            game->play("first_visit.script", {"--until", "38.9", "--seed", "42"});
        ASSERT_EQ(result.status, 0) << result.err;
    }
    // Every dump along the way, byte for byte: random draws (reward sounds, the praise clip,
    // hidden points, particles) included.
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(first.path(""))) {
        const std::string name = entry.path().filename();
        if (entry.path().extension() != ".json")
            continue;
        SCOPED_TRACE(name);
        EXPECT_EQ(first.text(name), second.text(name));
        ++compared;
    }
    EXPECT_EQ(compared, 11);  // the script's ten and the final one
}
