/// A Java exception left pending by a JNI call, taken as text. Any thread.
#pragma once

#include <jni.h>

#include <string>

namespace hearth {

/// Clears the pending exception and returns it as "Class: message" (its toString()); "" when
/// none was pending.
std::string takeJavaException(::JNIEnv* env);

}  // namespace hearth
