/*
 * Tests the parser that turns program arguments into run options, and the usage and help texts.
 * Good input fills the options, missing flags leave the defaults, and bad input returns false with
 * a message.
 */
#include "hearth/runner/CommandLine.h"

#include <gtest/gtest.h>

namespace hearth {
namespace {

TEST(CommandLine, ParsesEveryFlag) {
    RunOptions o;
    std::string error;
    // Mixes both spellings of a value on purpose: "--seed 42" as two arguments and "--until=12.5"
    // as one.
    ASSERT_TRUE(
        parseCommandLine({"--headless", "--script", "a.script", "--until=12.5", "--dump", "d.json",
                          "--screenshot", "s.png", "--seed", "42", "--window", "800x600", "--log",
                          "l.txt", "--assets", "A", "--data=D", "--fullscreen"},
                         o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scriptFile, "a.script");
    EXPECT_EQ(o.until, 12.5);
    EXPECT_EQ(o.dumpFile, "d.json");
    EXPECT_EQ(o.screenshotFile, "s.png");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 600);
    EXPECT_EQ(o.logFile, "l.txt");
    EXPECT_EQ(o.assetsDir, "A");
    EXPECT_EQ(o.dataDir, "D");
    EXPECT_TRUE(o.fullscreen);
    EXPECT_FALSE(o.help);
}

TEST(CommandLine, DefaultsToAWindowOf1024By768) {
    RunOptions o;
    std::string error;
    ASSERT_TRUE(parseCommandLine({}, o, error));
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.windowWidth, 1024);
    EXPECT_EQ(o.windowHeight, 768);
    // Neither has a default value; both stay empty, so a caller can tell "not given" from zero.
    EXPECT_FALSE(o.until);
    EXPECT_FALSE(o.seed);
}

TEST(CommandLine, RejectsUnknownFlagsAndBadValues) {
    // Besides bad numbers, the rows cover a value flag at the end of the list, an empty value
    // after "=", and a value given to a switch that takes none.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},        {"script.txt"},    {"--until", "soon"}, {"--until", "-1"},
        {"--seed", "-3"},   {"--seed", "1.5"}, {"--window", "800"}, {"--window", "0x600"},
        {"--window", "ax"}, {"--script"},      {"--dump="},         {"--headless=yes"},
    };
    for (const auto& args : cases) {
        RunOptions o;
        std::string error;
        EXPECT_FALSE(parseCommandLine(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(CommandLine, UsageNamesTheFlags) {
    const std::string usage = usageLine("crustwick");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(usage.rfind("usage: crustwick", 0), 0u);
    EXPECT_NE(usage.find("[--script FILE]"), std::string::npos);
    EXPECT_EQ(usage.find('\n'), std::string::npos);
    EXPECT_NE(helpText("crustwick").find("--headless"), std::string::npos);
}

}  // namespace
}  // namespace hearth
