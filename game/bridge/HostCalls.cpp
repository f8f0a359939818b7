/*
 * Calls static methods of the host's Java class, one function for each signature in use. The
 * signature string has to match the Java method exactly, or the lookup fails and the call is
 * skipped. A successful lookup hands over a local class reference that must be deleted after the
 * call, because native code that does not return to Java soon would let such references pile up.
 */
#include "game/bridge/HostCalls.h"

#include "game/app/Globals.h"
#include "hearth/services/JniHelper.h"

using hearth::JniHelper;
using hearth::JniMethodInfo;

// True says that the method was found and called, not that what it did succeeded.
bool callHostVoid(const char* method) {
    JniMethodInfo t;
    if (!JniHelper::getStaticMethodInfo(t, AppActivityClassName, method, "()V"))
        return false;
    t.env->CallStaticVoidMethod(t.classID, t.methodID);
    t.env->DeleteLocalRef(t.classID);
    return true;
}

bool callHostBoolean(const char* method, bool& result) {
    JniMethodInfo t;
    if (!JniHelper::getStaticMethodInfo(t, AppActivityClassName, method, "()Z"))
        return false;
    // JNI booleans are bytes, so the comparison turns one into a C++ bool.
    result = t.env->CallStaticBooleanMethod(t.classID, t.methodID) != 0;
    t.env->DeleteLocalRef(t.classID);
    return true;
}

bool callHostWithString(const char* method, const std::string& text) {
    JniMethodInfo t;
    if (!JniHelper::getStaticMethodInfo(t, AppActivityClassName, method, "(Ljava/lang/String;)V"))
        return false;
    hearth::jstring arg = t.env->NewStringUTF(text.c_str());
    t.env->CallStaticVoidMethod(t.classID, t.methodID, arg);
    // The string is a second local reference, released separately from the class.
    t.env->DeleteLocalRef(arg);
    t.env->DeleteLocalRef(t.classID);
    return true;
}
