/// JNI method signatures read as type letters, for whatever calls host methods through them
/// (JniHelper's env, the JVM's runtime). Pure; any thread.
#pragma once

#include <string>

namespace hearth {

/// "(Ljava/lang/String;IZ)V" gives params "LIZ" and returns 'V': one JNI type letter per
/// parameter, 'L' for any object or array. False when the signature is malformed.
bool parseJniSignature(const std::string& signature, std::string& params, char& returns);

}  // namespace hearth
