/// Text across JNI. Java strings are UTF-16; JNI's own "UTF" functions speak modified UTF-8,
/// which differs from UTF-8 for NUL and for every character outside the BMP (an emoji in a
/// path), so text goes through UTF-16 here. Malformed input becomes U+FFFD. Any thread.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace hearth {

std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

/// A new local reference to a Java string holding `utf8`; null (exception cleared) when the VM
/// is out of memory.
::jstring newJavaString(::JNIEnv* env, std::string_view utf8);
/// The text of a Java string; "" for null.
std::string javaStringToUtf8(::JNIEnv* env, ::jstring text);

}  // namespace hearth
