/*
 * Checks the conversions between UTF-8 and UTF-16 against tables of literal pairs. Well-formed
 * text has to convert exactly in both directions, while malformed text has to come out with U+FFFD
 * in place of what cannot be decoded.
 */
#include "hearth/platform/jni/JniStrings.h"

#include <gtest/gtest.h>

namespace hearth {
namespace {

using namespace std::string_literals;

TEST(JniStrings, Utf8AndUtf16CarryTheSameCharacters) {
    struct Case {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    };
    // The NUL row needs the s suffix: it carries the length, where a plain literal would end the
    // string after the first character.
    const Case cases[] = {
        {"ASCII", "Saved_Image.png", u"Saved_Image.png"},
        {"empty", "", u""},
        {"NUL inside (modified UTF-8 writes it in two bytes)", "a\0b"s, u"a\0b"s},
        {"two- and three-byte characters", "zo\xC3\xAB \xE2\x82\xAC", u"zo\u00EB \u20AC"},
        {"outside the BMP: a surrogate pair", "\xF0\x9F\x8D\x95", u"\U0001F355"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8);
    }
}

TEST(JniStrings, MalformedTextBecomesReplacementCharacters) {
    struct Case {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    };
    // These rows run one way only, because U+FFFD cannot give back the bytes it replaced. The
    // count matters too: E2 82 at the end gives two replacements, one for each byte, not one for
    // the cut sequence.
    const Case cases[] = {
        {"a lone continuation byte", "a\x80z", u"a\uFFFDz"},
        {"a sequence cut short", "a\xE2\x82", u"a\uFFFD\uFFFD"},
        {"an overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"a surrogate written in UTF-8", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80!", u"\uFFFD\uFFFD\uFFFD\uFFFD!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16);
    }
    // Unpaired surrogates from Java.
    EXPECT_EQ(utf16ToUtf8(u"x\xD800y"s), "x\xEF\xBF\xBDy");
    // A low surrogate with no high one before it; EF BF BD is U+FFFD in UTF-8.
    EXPECT_EQ(utf16ToUtf8(u"\xDC00"s), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace hearth
