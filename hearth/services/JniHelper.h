/// JNI-shaped access to the host activity's static methods, so game code reads as it would on
/// a device: look the method up, call it through the env, delete local references. Behind it
/// a HostRuntime (HostRegistry by default). Main thread; one process-wide env.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "hearth/services/HostRuntime.h"

namespace hearth {

/// A local reference's referent. Local references live until DeleteLocalRef.
class JniObject {
public:
    virtual ~JniObject() = default;
};
class JniClass final : public JniObject {
public:
    explicit JniClass(std::string p) : path(std::move(p)) {}
    std::string path;
};
class JniString final : public JniObject {
public:
    explicit JniString(std::string s) : utf8(std::move(s)) {}
    std::string utf8;
};
/// A resolved static method; valid for the env's life.
struct JniMethod {
    HostRuntime* runtime = nullptr;
    HostMethodHandle handle = 0;
    std::string classPath, name, signature;
    std::string params;  ///< one JNI type letter per parameter ('L' for any object)
    char returns = 'V';
};

using jobject = JniObject*;
using jclass = JniClass*;
using jstring = JniString*;
using jmethodID = const JniMethod*;
using jboolean = std::uint8_t;
using jint = std::int32_t;
using jfloat = float;

class JNIEnv {
public:
    jstring NewStringUTF(const char* utf8);
    /// The string's bytes, valid until the reference is deleted.
    const char* GetStringUTFChars(jstring str, jboolean* isCopy = nullptr);
    void ReleaseStringUTFChars(jstring, const char*) {}
    /// Deleting a null reference is allowed; deleting one twice is a bug.
    void DeleteLocalRef(jobject ref);

    template <typename... Args>
    void CallStaticVoidMethod(jclass cls, jmethodID method, Args... args) {
        call(cls, method, 'V', {arg(args)...});
    }
    template <typename... Args>
    jboolean CallStaticBooleanMethod(jclass cls, jmethodID method, Args... args) {
        return toBoolean(call(cls, method, 'Z', {arg(args)...}));
    }
    template <typename... Args>
    jint CallStaticIntMethod(jclass cls, jmethodID method, Args... args) {
        return toInt(call(cls, method, 'I', {arg(args)...}));
    }
    template <typename... Args>
    jfloat CallStaticFloatMethod(jclass cls, jmethodID method, Args... args) {
        return toFloat(call(cls, method, 'F', {arg(args)...}));
    }

    /// Local references not yet deleted: a leak shows as a count that keeps growing.
    std::size_t localRefCount() const { return localRefs_.size(); }

    // Used by JniHelper.
    jclass newClassRef(const std::string& classPath);
    jmethodID method(HostRuntime* runtime, HostMethodHandle handle, const std::string& classPath,
                     const std::string& name, const std::string& signature);

private:
    template <typename T>
    HostValue arg(T v) {
        if constexpr (std::is_same_v<T, jstring>) {
            return stringArg(v);
        } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, jboolean>) {
            return HostValue{v != 0};
        } else if constexpr (std::is_integral_v<T>) {
            return HostValue{static_cast<int>(v)};
        } else if constexpr (std::is_floating_point_v<T>) {
            return HostValue{static_cast<float>(v)};
        } else {
            static_assert(!sizeof(T), "JNI arguments are jstring, bool, integers or floats");
        }
    }
    HostValue stringArg(jstring s) const;
    HostValue call(jclass cls, jmethodID method, char returns, std::vector<HostValue> args);
    bool isLive(const JniObject* ref) const { return localRefs_.count(ref) != 0; }
    static jboolean toBoolean(const HostValue& v);
    static jint toInt(const HostValue& v);
    static jfloat toFloat(const HostValue& v);

    std::unordered_map<const JniObject*, std::unique_ptr<JniObject>> localRefs_;
    std::map<std::tuple<std::string, std::string, std::string>, std::unique_ptr<JniMethod>>
        methods_;
};

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;  ///< a local reference: delete it after the call
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    static JNIEnv* getEnv();
    /// Looks a static method up; on success fills `info` (its classID is a new local
    /// reference). False, with `info` untouched, when the host has no such method.
    static bool getStaticMethodInfo(JniMethodInfo& info, const std::string& classPath,
                                    const std::string& methodName, const std::string& signature);

    /// Where lookups and calls go; nullptr returns to HostRegistry::getInstance().
    static void setRuntime(HostRuntime* runtime);
    static HostRuntime* getRuntime();
    /// Drops the env (its local references and method ids) and the runtime override.
    static void destroyInstance();
};

}  // namespace hearth
