/*
 * Checks that an application object registers itself as the current instance when constructed, and
 * that opening a URL is decided by the handler set on the URL opener. A minimal subclass fills in
 * the lifecycle callbacks so that the base class can be instantiated, and each test ends with an
 * engine reset.
 */
#include "hearth/director/Application.h"

#include <gtest/gtest.h>

#include <memory>

#include "hearth/director/EngineReset.h"
#include "hearth/services/UrlOpener.h"

namespace hearth {
namespace {

class TestApplication : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

class ApplicationTest : public ::testing::Test {
protected:
    void TearDown() override { resetEngineForTests(); }
};

TEST_F(ApplicationTest, TheNewestInstanceIsTheOneRegistered) {
    EXPECT_EQ(Application::getInstance(), nullptr);
    auto first = std::make_unique<TestApplication>();
    EXPECT_EQ(Application::getInstance(), first.get());
    // A replacement is made before the old one is destroyed.
    auto second = std::make_unique<TestApplication>();
    // Destroying the older instance must leave the newer registration alone; a destructor that
    // cleared the pointer unconditionally would fail here.
    first.reset();
    EXPECT_EQ(Application::getInstance(), second.get());
    second.reset();
    EXPECT_EQ(Application::getInstance(), nullptr);
}

TEST_F(ApplicationTest, OpenUrlGoesThroughTheUrlOpener) {
    TestApplication app;
    UrlOpener::getInstance()->setHandler([](const std::string& url) { return url == "ok:"; });
    EXPECT_TRUE(app.openURL("ok:"));
    EXPECT_FALSE(app.openURL("mailto:to=x"));
    // The refused URL is recorded too: records list requests, not successes.
    ASSERT_EQ(UrlOpener::getInstance()->records().size(), 2u);
    EXPECT_EQ(UrlOpener::getInstance()->records()[1].url, "mailto:to=x");
}

}  // namespace
}  // namespace hearth
