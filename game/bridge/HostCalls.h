/// The bridge's calls to the host activity's static methods, each in the JNI pattern: look the
/// method up on AppActivityClassName, skip silently when it is missing, call, then delete the
/// class's local reference. Main thread only.
#pragma once

#include <string>

/// A static "()V" method; false when the host has none.
bool callHostVoid(const char* method);
/// A static "()Z" method; false when the host has none (then `result` is left alone).
bool callHostBoolean(const char* method, bool& result);
/// A static "(Ljava/lang/String;)V" method with `text` as a Java string made from UTF-8.
bool callHostWithString(const char* method, const std::string& text);
