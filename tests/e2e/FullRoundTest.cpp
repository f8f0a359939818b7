// A whole round played by the real program from a script: every scene of the chain from the
// splash to the dress-up in turn, and the dress-up's next button back to the title screen,
// checked through a dump in each scene and around the way home.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/GameRun.h"

using e2e::GameRun;
using e2e::json;
using e2e::RunResult;

namespace {

bool hasNodeNamed(const json& node, const std::string& name) {
    if (node.is_null())
        return false;
    if (node["name"] == name)
        return true;
    for (const auto& child : node["children"])
        if (hasNodeNamed(child, name))
            return true;
    return false;
}

bool shows(const json& dump, const std::string& image) {
    for (const json* node : e2e::nodesShowing(dump, image))
        if ((*node)["visible"].get<bool>())
            return true;
    return false;
}

/// A visible node showing `image` at (x, y) in its parent (the worn garments, not the copies
/// that flew onto them and were put away).
bool showsAt(const json& dump, const std::string& image, float x, float y) {
    for (const json* node : e2e::nodesShowing(dump, image)) {
        if ((*node)["visible"].get<bool>() && (*node)["position"][0].get<float>() == x &&
            (*node)["position"][1].get<float>() == y)
            return true;
    }
    return false;
}

int countStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    int n = 0;
    for (const auto& l : lines)
        n += l.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

}  // namespace

TEST(FullRound, PlaysEverySceneFromTheSplashBackToTheTitleScreen) {
    GameRun game;
    const RunResult result = game.play("full_round.script", {"--seed", "1"});
    ASSERT_EQ(result.status, 0) << result.err;

    struct Stop {
        const char* dump;
        const char* scene;
        const char* transition;  // null: none
    };
    const Stop stops[] = {
        {"splash.json", "SplashScreen", nullptr},
        {"title.json", "Main_Scrren", nullptr},
        {"selection.json", "LevelScreen", nullptr},
        {"phase_1.json", "Phase_1", nullptr},
        {"phase_2.json", "Phase_2", nullptr},
        {"phase_3.json", "Phase_3", nullptr},
        {"phase_4.json", "Phase_4", nullptr},
        {"phase_5.json", "Phase_5", nullptr},
        {"phase_6.json", "Phase_6", nullptr},
        {"phase_7.json", "Phase_7", nullptr},
        {"phase_8.json", "Phase_8", nullptr},
        {"order.json", "Order_scean", nullptr},
        {"ride.json", "Last_scean", nullptr},
        {"wash.json", "Scooter_wash", nullptr},
        {"dressup.json", "Dressup", nullptr},
        {"dressed.json", "Dressup", nullptr},
        {"leaving.json", "Dressup", nullptr},
        {"sliding_home.json", "Main_Scrren", "slide_in_top"},
        {"home.json", "Main_Scrren", nullptr},
    };
    double before = -1;
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.dump);
        const json dump = game.dump(stop.dump);
        ASSERT_TRUE(dump.is_object());
        EXPECT_GT(dump["time"].get<double>(), before) << "dumps in the order of the round";
        before = dump["time"].get<double>();
        EXPECT_EQ(dump["scene"], stop.scene);
        if (stop.transition == nullptr)
            EXPECT_TRUE(dump["transition"].is_null()) << dump["transition"];
        else
            EXPECT_EQ(dump["transition"], stop.transition);
    }

    // The dress-up's ad request was the rate popup's turn on this first round; the script
    // closed it before dressing the girl.
    const json dressup = game.dump("dressup.json");
    EXPECT_TRUE(hasNodeNamed(dressup["tree"], "RatePopup"));
    EXPECT_TRUE(dressup["game"]["isReviewRunning"].get<bool>());
    const json dressed = game.dump("dressed.json");
    EXPECT_FALSE(hasNodeNamed(dressed["tree"], "RatePopup"));
    struct Worn {
        const char* image;
        float x, y;
    };
    for (const Worn& w :
         {Worn{"Dressup_main_cap_2.png", 531, 718}, Worn{"Dressup_main_pant_3.png", 513, 289},
          Worn{"Dressup_main_shirt_4.png", 529, 511}, Worn{"Dressup_main_shoes_5.png", 562, 79}})
        EXPECT_TRUE(showsAt(dressed, w.image, w.x, w.y)) << w.image;
    EXPECT_TRUE(shows(dressed, "Level_next_btn.png"));

    // Home again: the title screen's own play button, the music still on, and every scene
    // from the selection on opened exactly once.
    const json home = game.dump("home.json");
    EXPECT_TRUE(shows(home, "mainscreen_Play.png"));
    EXPECT_EQ(home["audio"]["music"], "bg_sound.mp3");
    EXPECT_TRUE(home["audio"]["music_playing"].get<bool>());
    EXPECT_EQ(countStartingWith(e2e::logLines(home), "LEvel Screen1"), 13);
}
