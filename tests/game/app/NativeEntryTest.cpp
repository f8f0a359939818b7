/*
 * Calls the native entry point twice in one process and checks that the second application takes
 * the first one's place, both as the game's own instance and as the engine's, until the release
 * clears both.
 */
#include "game/app/NativeEntry.h"

#include <gtest/gtest.h>

#include "game/app/GameApplication.h"
#include "game/app/Globals.h"
#include "hearth/services/AudioEngine.h"
#include "hearth/testing/Harness.h"

namespace {

int mainTagLines(const hearth::testing::Harness& h) {
    int n = 0;
    for (const hearth::LogEntry& e : h.log())
        n += e.line == "D/main: crustwick_main" ? 1 : 0;
    return n;
}

TEST(NativeEntry, ASecondCallReplacesTheApplicationAndShutsTheFirstOnesAudioDown) {
    hearth::testing::Harness h;
    resetGlobalsForTests();

    crustwick_main();
    GameApplication* first = crustwickApplication();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(hearth::Application::getInstance(), first);
    EXPECT_EQ(mainTagLines(h), 1);
    first->applicationDidFinishLaunching();
    EXPECT_FALSE(h.audio().hasEnded());

    crustwick_main();
    GameApplication* second = crustwickApplication();
    EXPECT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(hearth::Application::getInstance(), second);
    EXPECT_EQ(mainTagLines(h), 2);
    // The second application has not been launched yet, so the ended audio can only come from the
    // first one being destroyed.
    EXPECT_TRUE(h.audio().hasEnded());

    releaseCrustwickApplication();
    EXPECT_EQ(crustwickApplication(), nullptr);
    EXPECT_EQ(hearth::Application::getInstance(), nullptr);
    resetGlobalsForTests();
}

}  // namespace
