/*
 * Checks that parsing a plist string yields typed values from the top-level dict, and that
 * malformed input is refused with a message. Parsing comes first and the lookups then read the
 * parsed object by key. A lookup that does not fit reads as absent, while parse reports failure
 * through its result and the error string.
 */
#include "hearth/particles/PropertyList.h"

#include <gtest/gtest.h>

namespace hearth {
namespace {

TEST(PropertyList, ReadsTopLevelValuesAndSkipsNestedOnes) {
    PropertyList plist;
    std::string error;
    ASSERT_TRUE(plist.parse(R"(<?xml version="1.0" encoding="UTF-8"?>
        <plist version="1.0"><dict>
          <key>speed</key><real>-12.5</real>
          <key>maxParticles</key><integer>300</integer>
          <key>nested</key><dict><key>speed</key><real>1</real></dict>
          <key>textureFileName</key><string>star.png</string>
          <key>flag</key><true/>
          <key>empty</key><string></string>
        </dict></plist>)",
                            error))
        << error;
    // The nested dict has its own speed of 1, so reading -12.5 shows that it does not overwrite
    // the outer value.
    EXPECT_EQ(plist.getNumber("speed"), -12.5);
    EXPECT_EQ(plist.getNumber("maxParticles"), 300);
    EXPECT_EQ(plist.getString("textureFileName"), "star.png");
    EXPECT_EQ(plist.getString("empty"), "");
    EXPECT_EQ(plist.getBool("flag"), true);
    EXPECT_FALSE(plist.has("nested"));
    EXPECT_FALSE(plist.getNumber("textureFileName"));  // wrong type reads as absent
}

TEST(PropertyList, RejectsBrokenDocuments) {
    // The number rows must be refused as a whole: 12abc may not read as 12, and nan is not
    // accepted as a value. A key needs a value directly after it, and a value needs a key before
    // it.
    const char* broken[] = {
        "",
        "<plist><dict><key>a</key><real>1</real>",  // unterminated
        "<plist><array/></plist>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><key>a</key><key>b</key><real>1</real></dict></plist>",
        "<plist><dict><real>1</real></dict></plist>",
        "<plist><dict><key>a</key><real>12abc</real></dict></plist>",
        "<plist><dict><key>a</key><integer></integer></dict></plist>",
        "<plist><dict><key>a</key><real>nan</real></dict></plist>",
    };
    for (const char* xml : broken) {
        PropertyList plist;
        std::string error;
        EXPECT_FALSE(plist.parse(xml, error)) << xml;
        EXPECT_FALSE(error.empty()) << xml;
    }
}

}  // namespace
}  // namespace hearth
