/// The host activity's static methods in a real Java VM, behind JniHelper: classes found
/// through the host's class loader, methods by name and signature, calls with Java strings
/// made from UTF-8, exceptions caught. Every lookup and call is recorded in the HostRegistry as
/// well, so dumps read alike whichever runtime answered. Made, used and destroyed on the engine
/// thread only, which is attached to the VM if it is not already.
#pragma once

#include <jni.h>

#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "hearth/services/HostRuntime.h"

namespace hearth {

class JniHostRuntime final : public HostRuntime {
public:
    /// `classLoader` is the loader of the host's classes (the runtime keeps a global reference
    /// of its own): a thread the engine made finds only system classes with FindClass. Null
    /// means FindClass.
    JniHostRuntime(::JavaVM* vm, ::jobject classLoader);
    ~JniHostRuntime() override;
    JniHostRuntime(const JniHostRuntime&) = delete;
    JniHostRuntime& operator=(const JniHostRuntime&) = delete;

    /// Nullopt, with no message and no exception left pending, when the class or the static
    /// method is missing.
    std::optional<HostMethodHandle> lookupStaticMethod(const std::string& classPath,
                                                       const std::string& name,
                                                       const std::string& signature) override;
    /// A static void or boolean call (the signature says which; strings, booleans, ints and
    /// floats as arguments). A host method that throws has failed: false (or nothing), and the
    /// exception is logged the first time that method throws.
    HostValue callStatic(HostMethodHandle method, const std::vector<HostValue>& args) override;

private:
    struct Method {
        std::string classPath, name, signature;
        ::jclass cls = nullptr;  // a global reference: keeps the method id valid
        ::jmethodID id = nullptr;
        std::string params;  // one JNI type letter per parameter ('L' for any object)
        char returns = 'V';
        bool threw = false;  // logged once
    };

    ::JNIEnv* env() const;
    /// A local reference to the class, or null with the exception cleared.
    ::jclass findClass(::JNIEnv* env, const std::string& classPath) const;

    ::JavaVM* vm_;
    std::thread::id engineThread_;
    ::jobject loader_ = nullptr;       // global
    ::jmethodID loadClass_ = nullptr;  // ClassLoader.loadClass(String)
    std::vector<Method> methods_;      // a handle is an index here
    std::map<std::tuple<std::string, std::string, std::string>, HostMethodHandle> index_;
};

}  // namespace hearth
