/*
 * Checks the log's line formats, levels, time stamps, file output and memory bound. Log and
 * GameClock keep global state, so the fixture resets both around each test and turns the stderr
 * echo off meanwhile. Tests write through log(), logPrint() and logWarning(), then read back
 * Log::entries() or the file.
 */
#include "hearth/base/Log.h"

#include <gtest/gtest.h>

#include "hearth/base/FileUtils.h"
#include "hearth/base/GameClock.h"
#include "tests/hearth/base/FileTestSupport.h"

namespace hearth {
namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEchoToStderr(false);
        Log::clear();
        GameClock::reset();
    }
    void TearDown() override {
        Log::setFile("");
        Log::clear();
        Log::setEchoToStderr(true);
        GameClock::reset();
    }
};

TEST_F(LogTest, FormsLevelsAndProblemCount) {
    log("LEvel Screen%d", 1);
    logPrint(LOG_PRIORITY_DEBUG, "main", "entry %s", "point");
    logPrint(LOG_PRIORITY_INFO, "net", "up");
    logPrint(LOG_PRIORITY_WARN, "ads", "slow");
    logPrint(LOG_PRIORITY_ERROR, "gl", "lost");
    logPrint(LOG_PRIORITY_VERBOSE, "v", "chatty");
    logWarning("missing %s", "a.png");

    struct Expected {
        LogLevel level;
        const char* line;
    };
    // In the order of the calls above. A verbose line is stored at level Debug, so only the V in
    // its text tells it apart.
    const Expected expected[] = {
        {LogLevel::Debug, "LEvel Screen1"},
        {LogLevel::Debug, "D/main: entry point"},
        {LogLevel::Info, "I/net: up"},
        {LogLevel::Warning, "W/ads: slow"},
        {LogLevel::Error, "E/gl: lost"},
        {LogLevel::Debug, "V/v: chatty"},
        {LogLevel::Warning, "warning: missing a.png"},
    };
    const auto& entries = Log::entries();
    // Fatal, because the loop indexes both lists by the same i.
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].line, expected[i].line) << i;
        EXPECT_EQ(entries[i].level, expected[i].level) << i;
    }
    // Two warnings and one error; the debug, info and verbose lines don't count.
    EXPECT_EQ(Log::problemCount(), 3);
    Log::clear();
    EXPECT_EQ(Log::problemCount(), 0);
    EXPECT_TRUE(Log::entries().empty());
}

TEST_F(LogTest, StampsEveryEntryWithGameTime) {
    log("start");
    GameClock::advance(0.5);
    GameClock::advance(1.0);
    logWarning("later");
    ASSERT_EQ(Log::entries().size(), 2u);
    EXPECT_EQ(Log::entries()[0].time, 0.0);
    // 0.5 and 1.0 are exact in binary, so the sum can be compared without a tolerance.
    EXPECT_EQ(Log::entries()[1].time, 1.5);
}

TEST_F(LogTest, LongLineIsKeptWhole) {
    const std::string big(5000, 'x');
    log("%s!", big.c_str());
    EXPECT_EQ(Log::entries().back().line, big + "!");
}

TEST_F(LogTest, AppendsToFileUntilStopped) {
    testing_support::TempDir dir;
    const std::string path = dir.file("log.txt");
    ASSERT_TRUE(Log::setFile(path));
    GameClock::advance(2.25);
    log("one");
    logPrint(LOG_PRIORITY_INFO, "main", "two");
    ASSERT_TRUE(Log::setFile(""));
    log("not in the file");

    std::string text;
    ASSERT_TRUE(FileUtils::readFile(path, text));
    // The time is padded to ten characters with three decimals, so 2.25 gives five spaces and
    // 2.250.
    EXPECT_EQ(text, "[     2.250] one\n[     2.250] I/main: two\n");
    EXPECT_FALSE(Log::setFile(dir.file("no/such/dir/log.txt")));
}

TEST_F(LogTest, MemoryStaysBoundedAndKeepsTheNewestLines) {
    for (int i = 0; i < 110000; ++i)
        log("%d", i);
    const auto& entries = Log::entries();
    EXPECT_LE(entries.size(), 100000u);
    // The gap between the bounds leaves room for dropping old lines in blocks instead of one by
    // one.
    EXPECT_GE(entries.size(), 90000u);
    EXPECT_EQ(entries.back().line, "109999");
    // Line n has the text n, so the oldest one kept shows that only the front was cut: with
    // 100,000 entries left it must be 10000.
    EXPECT_EQ(std::stoi(entries.front().line), 110000 - static_cast<int>(entries.size()));
}

}  // namespace
}  // namespace hearth
