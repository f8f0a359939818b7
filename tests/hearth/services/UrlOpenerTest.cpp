/*
 * Follows the URL opener through one life: asked with no handler, asked with one, then destroyed
 * and made anew. Each request leaves a record of its URL, game time and outcome, even when nothing
 * could open it. The opener and the game clock are shared state, so the test resets the clock
 * first and puts both back at the end.
 */
#include "hearth/services/UrlOpener.h"

#include <gtest/gtest.h>

#include "hearth/base/GameClock.h"

namespace hearth {
namespace {

TEST(UrlOpener, RecordsEveryRequestWithTheHandlersAnswer) {
    GameClock::reset();
    UrlOpener* opener = UrlOpener::getInstance();
    EXPECT_FALSE(opener->openURL("https://example.com/a"));  // no handler: nothing opens

    std::vector<std::string> seen;
    opener->setHandler([&](const std::string& url) {
        seen.push_back(url);
        // Accepts only the https prefix, so the mailto request is recorded as not opened although
        // a handler saw it.
        return url.rfind("https://", 0) == 0;
    });
    GameClock::advance(1.25);
    EXPECT_FALSE(opener->openURL("mailto:to=a@b.c?cc=&subject=Crustwick Review "));
    EXPECT_TRUE(opener->openURL("https://example.com/store"));

    ASSERT_EQ(opener->records().size(), 3u);
    EXPECT_EQ(opener->records()[0].time, 0.0);
    EXPECT_FALSE(opener->records()[0].opened);
    EXPECT_EQ(opener->records()[1].url, "mailto:to=a@b.c?cc=&subject=Crustwick Review ");
    EXPECT_EQ(opener->records()[1].time, 1.25);
    EXPECT_FALSE(opener->records()[1].opened);
    EXPECT_TRUE(opener->records()[2].opened);
    // Two, not three: the first request came before the handler was set.
    EXPECT_EQ(seen.size(), 2u);

    UrlOpener::destroyInstance();
    EXPECT_TRUE(UrlOpener::getInstance()->records().empty());
    EXPECT_FALSE(UrlOpener::getInstance()->openURL("https://example.com"));  // handler gone too
    UrlOpener::destroyInstance();
    GameClock::reset();
}

}  // namespace
}  // namespace hearth
