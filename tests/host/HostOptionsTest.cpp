/*
 * Feeds lists of key=value flags to parseHostOptions and compares the resulting fields, covering
 * the defaults, set values, repeated keys and the error texts. The helper `parse` serves the cases
 * that must succeed, while the error test calls the parser directly.
 */
#include "host/HostOptions.h"

#include <gtest/gtest.h>

namespace {

HostOptions parse(const std::vector<std::string>& flags) {
    HostOptions o;
    std::string error;
    // A failed parse is reported with the parser's message but doesn't stop the test; the options
    // are returned as they then stand.
    EXPECT_TRUE(parseHostOptions(flags, o, error)) << error;
    return o;
}

TEST(HostOptions, DefaultsAreAQuietHost) {
    const HostOptions o = parse({});
    EXPECT_EQ(o.applovin, HostOptions::AppLovin::None);
    EXPECT_TRUE(o.startAppPresent);
    EXPECT_TRUE(o.admobPlacements.empty());
    EXPECT_EQ(o.admobBannerPx, 90);
    EXPECT_FALSE(o.hostBannerPx);
    EXPECT_EQ(o.openUrl, HostOptions::OpenUrl::Ok);
    EXPECT_FALSE(o.exitLeaves);
    EXPECT_FALSE(o.shareAuto);
}

TEST(HostOptions, EachKeySetsItsField) {
    const HostOptions o = parse({"applovin=shown", "startapp=missing", "admob=home,gameover,home",
                                 "admob_banner_px=0", "host_banner_px=60", "open_url=mail_fail",
                                 "exit=leave", "share=auto"});
    EXPECT_EQ(o.applovin, HostOptions::AppLovin::Shown);
    EXPECT_FALSE(o.startAppPresent);
    // The repeated "home" collapses because the placements form a set.
    EXPECT_EQ(o.admobPlacements, (std::set<std::string>{"gameover", "home"}));
    EXPECT_EQ(o.admobBannerPx, 0);
    EXPECT_EQ(o.hostBannerPx, 60);
    EXPECT_EQ(o.openUrl, HostOptions::OpenUrl::MailFail);
    EXPECT_TRUE(o.exitLeaves);
    EXPECT_TRUE(o.shareAuto);

    // A later flag wins, "none" empties the placements.
    const HostOptions later =
        parse({"admob=home", "applovin=missing", "admob=none", "applovin=none", "open_url=fail"});
    EXPECT_TRUE(later.admobPlacements.empty());
    EXPECT_EQ(later.applovin, HostOptions::AppLovin::None);
    EXPECT_EQ(later.openUrl, HostOptions::OpenUrl::Fail);
}

TEST(HostOptions, ErrorsNameTheFlagAndWhatItTakes) {
    HostOptions o;
    std::string error;
    // The good flag in front doesn't save the call: one bad value makes the whole parse fail.
    EXPECT_FALSE(parseHostOptions({"admob=home", "share=sometimes"}, o, error));
    EXPECT_NE(error.find("'sometimes' for --host share (manual|auto)"), std::string::npos) << error;
    EXPECT_FALSE(parseHostOptions({"colour=red"}, o, error));
    EXPECT_NE(error.find("unknown --host key 'colour'"), std::string::npos) << error;
    // Finding a key that was not passed in shows that the message also lists keys the parser
    // knows.
    EXPECT_NE(error.find("host_banner_px"), std::string::npos) << error;
}

}  // namespace
