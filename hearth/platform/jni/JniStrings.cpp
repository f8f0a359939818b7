/*
 * Converts text between UTF-8 and UTF-16 and applies this to Java strings. Both directions pass
 * through single code points: decodeUtf8 feeds the surrogate split in utf8ToUtf16, while
 * utf16ToUtf8 joins pairs before encodeUtf8 writes the bytes. The JNI functions clear an exception
 * raised while making or copying a string and report it as null or empty text.
 */
#include "hearth/platform/jni/JniStrings.h"

#include <cstdint>

namespace hearth {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// One code point from `in` at `i` (advanced past it); kReplacement for a malformed,
/// overlong or surrogate sequence, which consumes one byte so that decoding goes on.
char32_t decodeUtf8(std::string_view in, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(in[k]); };
    const std::uint8_t lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    std::size_t length = 0;
    char32_t cp = 0;
    // The smallest code point that needs this many bytes. A lower result is overlong: C0 80
    // decodes to 0, below the 0x80 of two-byte forms.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1Fu;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0Fu;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07u;
        minimum = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    // Tested before the continuation bytes are read, so a sequence cut short by the end of the
    // text is not read past it.
    if (i + length > in.size()) {
        ++i;
        return kReplacement;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        // Each continuation byte adds six bits. E2 82 AC starts with 2, becomes 0x82 and then
        // 0x20AC, the euro sign.
        cp = (cp << 6) | (byte(i + k) & 0x3Fu);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += length;
    return cp;
}

void encodeUtf8(char32_t cp, std::string& out) {
    const auto put = [&](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, since no byte yields more than one unit: four bytes make a pair, and a
    // malformed byte makes one replacement.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = decodeUtf8(utf8, i);
        if (cp >= 0x10000) {
            // The 20 bits left are split into two halves of ten. U+1F600 gives v = 0xF600, hence
            // 0xD83D and 0xDE00.
            const char32_t v = cp - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // The reverse of the split: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            // The extra step of i skips the low half.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00u);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;  // an unpaired surrogate
        }
        encodeUtf8(cp, out);
    }
    return out;
}

::jstring newJavaString(::JNIEnv* env, std::string_view utf8) {
    const std::u16string text = utf8ToUtf16(utf8);
    static_assert(sizeof(char16_t) == sizeof(jchar));
    ::jstring s = env->NewString(reinterpret_cast<const jchar*>(text.data()),
                                 static_cast<jsize>(text.size()));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return nullptr;
    }
    return s;
}

std::string javaStringToUtf8(::JNIEnv* env, ::jstring text) {
    if (!text)
        return {};
    const jsize length = env->GetStringLength(text);
    // Sized by the string's UTF-16 units, which GetStringRegion copies without a terminator.
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    static_assert(sizeof(char16_t) == sizeof(jchar));
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return {};
    }
    return utf16ToUtf8(units);
}

}  // namespace hearth
