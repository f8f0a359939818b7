// The program in a real window on a private X server: the window carries the game's title,
// its icon and the class that matches it to the menu entry.
#include <gtest/gtest.h>

#include <future>

#include "../hearth/platform/XvfbServer.h"
#include "CrustwickRun.h"
#include "XWindowProbe.h"

namespace {

using desktop_testing::CrustwickRun;

class CrustwickWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { xvfb_.start(); }
    static void TearDownTestSuite() { xvfb_.stop(); }
    static hearth::testing::XvfbServer xvfb_;
};
hearth::testing::XvfbServer CrustwickWindowTest::xvfb_;

TEST_F(CrustwickWindowTest, TheWindowHasTheGamesTitleIconAndClass) {
    ASSERT_FALSE(xvfb_.display().empty())
        << "Xvfb could not be started (tools/deps.sh installs it)";
    CrustwickRun run;
    // The window plays in real time; the script ends it four seconds in.
    run.write("quit.script", "4 quit\n");
    auto game = std::async(std::launch::async, [&] {
        // The X, GL and D-Bus libraries keep a little memory until exit, which the sanitizer
        // build would report.
        const test_support::EnvChanges env = {{"DISPLAY", xvfb_.display()},
                                              {"SDL_VIDEODRIVER", "x11"},
                                              {"SDL_AUDIODRIVER", "dummy"},
                                              {"ASAN_OPTIONS", "detect_leaks=0"}};
        return run.runInWindow({"--script", run.path("quit.script")}, env);
    });
    const auto facts =
        desktop_testing::waitForXWindow(xvfb_.display(), "com.tolvane.crustwick", 10);
    ASSERT_EQ(game.get(), 0) << run.err();

    ASSERT_TRUE(facts) << "no window of class com.tolvane.crustwick with an icon\n" << run.err();
    EXPECT_EQ(facts->name, "Crustwick");
    EXPECT_EQ(facts->instance, "com.tolvane.crustwick");
    // The game's own 256 px picture.
    EXPECT_EQ(facts->iconWidth, 256);
    EXPECT_EQ(facts->iconHeight, 256);
    EXPECT_EQ(desktop_testing::logLines(run.dump(), "warning"), std::vector<std::string>{});
}

}  // namespace
