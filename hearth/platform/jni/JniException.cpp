/*
 * Turns a pending Java exception into text by clearing it and calling its toString(), so that the
 * caller can go on using the same environment.
 */
#include "hearth/platform/jni/JniException.h"

#include "hearth/platform/jni/JniStrings.h"

namespace hearth {

std::string takeJavaException(::JNIEnv* env) {
    ::jthrowable thrown = env->ExceptionOccurred();
    if (!thrown)
        return {};
    // This comes before the other JNI calls, because GetObjectClass, GetMethodID and
    // CallObjectMethod must not run while an exception is pending.
    env->ExceptionClear();
    std::string text = "an exception";
    ::jclass cls = env->GetObjectClass(thrown);
    ::jmethodID toString = env->GetMethodID(cls, "toString", "()Ljava/lang/String;");
    if (toString) {
        auto* description = static_cast<::jstring>(env->CallObjectMethod(thrown, toString));
        if (env->ExceptionCheck())
            env->ExceptionClear();  // toString itself threw: keep the plain words
        else if (description)
            text = javaStringToUtf8(env, description);
        env->DeleteLocalRef(description);
    } else {
        env->ExceptionClear();
    }
    env->DeleteLocalRef(cls);
    env->DeleteLocalRef(thrown);
    return text;
}

}  // namespace hearth
