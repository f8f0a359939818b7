// The demo in a real window on a private X server (Xvfb), checked through a screenshot.
#include "hearth/platform/SdlWindow.h"

#include <gtest/gtest.h>

#include "DemoProcess.h"
#include "PngFile.h"
#include "XvfbServer.h"

namespace hearth {
namespace {

using testing::DemoRun;
using testing::ProcessResult;

/// A private X server (Xvfb) for the whole suite.
class SdlWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { xvfb_.start(); }
    static void TearDownTestSuite() { xvfb_.stop(); }
    void SetUp() override {
        ASSERT_FALSE(xvfb_.display().empty())
            << "Xvfb could not be started (tools/deps.sh installs it)";
    }
    /// The X, GL and D-Bus libraries keep a little memory until exit, which the sanitizer
    /// build would report; the headless runs keep the leak check on our own code.
    static std::map<std::string, std::string> windowEnv() {
        return {{"DISPLAY", xvfb_.display()},
                {"SDL_VIDEODRIVER", "x11"},
                {"ASAN_OPTIONS", "detect_leaks=0"}};
    }

    static testing::XvfbServer xvfb_;
};
testing::XvfbServer SdlWindowTest::xvfb_;

bool near(const testing::PngPixels::Pixel& p, int r, int g, int b) {
    return std::abs(p.r - r) < 24 && std::abs(p.g - g) < 24 && std::abs(p.b - b) < 24;
}

TEST_F(SdlWindowTest, DemoWindowShowsItsSpritesAndABurst) {
    DemoRun demo;
    demo.writeScript("0.3 tap @demo_button.png\n0.9 screenshot win.png\n1 quit\n");
    const ProcessResult r = demo.run(
        {"--script", demo.path("run.script"), "--dump", demo.path("end.json")}, windowEnv());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("video x11"), std::string::npos) << r.err;
    // What the window is goes to the terminal, not into the game's debug log.
    EXPECT_EQ(demo.readJson("end.json")["log"], nlohmann::json::array());

    testing::PngPixels px;
    std::string error;
    ASSERT_TRUE(testing::readPngFile(demo.path("win.png"), px, error)) << error;
    ASSERT_EQ(px.width, 1024);
    ASSERT_EQ(px.height, 768);
    // Window pixels of the sprites' centres (design GL y flipped).
    EXPECT_TRUE(near(px.at(300, 318), 230, 40, 40)) << "red square";
    EXPECT_TRUE(near(px.at(700, 318), 40, 60, 230)) << "blue square";
    EXPECT_TRUE(near(px.at(512, 618), 40, 200, 60)) << "button";
    EXPECT_TRUE(near(px.at(100, 100), 0, 0, 0)) << "background";
    // The burst: warm, bright particles around design (512, 300), window (512, 468).
    int bright = 0;
    for (int y = 318; y < 618; ++y) {
        for (int x = 362; x < 662; ++x) {
            const auto p = px.at(x, y);
            bright += p.r > 150 && p.g > 130 && p.b < 140;
        }
    }
    EXPECT_GT(bright, 400);
}

TEST_F(SdlWindowTest, WindowSizeStretchesTheDesignArea) {
    DemoRun demo;
    const ProcessResult r = demo.run(
        {"--window", "512x600", "--until", "0.3", "--screenshot", demo.path("s.png")}, windowEnv());
    ASSERT_EQ(r.status, 0) << r.err;
    testing::PngPixels px;
    std::string error;
    ASSERT_TRUE(testing::readPngFile(demo.path("s.png"), px, error)) << error;
    ASSERT_EQ(px.width, 512);
    ASSERT_EQ(px.height, 600);
    // Design (300, 450) lands at (150, 600 - 450 * 600 / 768).
    EXPECT_TRUE(near(px.at(150, 248), 230, 40, 40));
    EXPECT_TRUE(near(px.at(350, 248), 40, 60, 230));
}

}  // namespace
}  // namespace hearth
