/*
 * Resolves static Java methods to integer handles and calls them through JNI. A lookup finds the
 * class and the method id and keeps both, with the parsed signature, in methods_; index_ maps
 * class path, name and signature back to the handle, so a repeated lookup yields the same one. A
 * call takes that record, converts the arguments by its parameter letters, picks the JNI call by
 * its return letter and turns a throw into a default value. Both report to the HostRegistry and
 * assert that they run on the thread that constructed the runtime.
 */
#include "hearth/platform/jni/JniHostRuntime.h"

#include <algorithm>

#include "hearth/base/Assert.h"
#include "hearth/base/Log.h"
#include "hearth/platform/jni/JniException.h"
#include "hearth/platform/jni/JniStrings.h"
#include "hearth/platform/jni/JniThread.h"
#include "hearth/services/HostRegistry.h"
#include "hearth/services/JniSignature.h"

namespace hearth {
namespace {

// Falls back when the variant holds another type and converts nothing: a float passed for an 'I'
// parameter arrives as 0.
template <typename T>
T valueOr(const HostValue& v, T fallback) {
    if (const T* x = std::get_if<T>(&v))
        return *x;
    return fallback;
}

}  // namespace

JniHostRuntime::JniHostRuntime(::JavaVM* vm, ::jobject classLoader)
    : vm_(vm), engineThread_(std::this_thread::get_id()) {
    ::JNIEnv* e = env();
    if (!e) {
        logWarning("the engine thread cannot attach to the Java VM; the host has no methods");
        return;
    }
    if (classLoader) {
        // A system class, which FindClass finds on any thread.
        if (::jclass loaderClass = e->FindClass("java/lang/ClassLoader")) {
            loadClass_ =
                e->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
            e->DeleteLocalRef(loaderClass);
        }
        // The reference passed in may be a local one that ends with its JNI frame, so a global one
        // is taken; the destructor deletes it.
        loader_ = e->NewGlobalRef(classLoader);
    }
    // A failed FindClass or GetMethodID leaves its exception pending, which the next JNI call must
    // not meet. loadClass_ is then null and findClass falls back to FindClass.
    if (e->ExceptionCheck())
        e->ExceptionClear();
}

JniHostRuntime::~JniHostRuntime() {
    ::JNIEnv* e = env();
    if (!e)
        return;
    // Method ids need no release; the global class references do.
    for (const Method& m : methods_)
        e->DeleteGlobalRef(m.cls);
    if (loader_)
        e->DeleteGlobalRef(loader_);
}

::JNIEnv* JniHostRuntime::env() const {
    return attachCurrentThread(vm_);
}

::jclass JniHostRuntime::findClass(::JNIEnv* e, const std::string& classPath) const {
    if (!loader_ || !loadClass_) {
        ::jclass cls = e->FindClass(classPath.c_str());
        if (e->ExceptionCheck()) {
            e->ExceptionClear();  // NoClassDefFoundError
            return nullptr;
        }
        return cls;
    }
    // loadClass takes the binary name, with dots where FindClass takes slashes: "java/lang/String"
    // becomes "java.lang.String".
    std::string binaryName = classPath;
    std::replace(binaryName.begin(), binaryName.end(), '/', '.');
    ::jstring name = newJavaString(e, binaryName);
    if (!name)
        return nullptr;
    ::jobject cls = e->CallObjectMethod(loader_, loadClass_, name);
    // Remembered before the clear, since the name is released on both paths and the returned
    // reference means nothing after a throw.
    const bool missing = e->ExceptionCheck();
    if (missing)
        e->ExceptionClear();  // ClassNotFoundException
    e->DeleteLocalRef(name);
    if (missing) {
        e->DeleteLocalRef(cls);
        return nullptr;
    }
    return static_cast<::jclass>(cls);
}

std::optional<HostMethodHandle> JniHostRuntime::lookupStaticMethod(const std::string& classPath,
                                                                   const std::string& name,
                                                                   const std::string& signature) {
    HEARTH_ASSERT(std::this_thread::get_id() == engineThread_,
                  "JNI host lookups come from the engine thread only (the runtime's maker)");
    std::optional<HostMethodHandle> handle;
    ::JNIEnv* e = env();
    ::jclass cls = e ? findClass(e, classPath) : nullptr;
    if (cls) {
        ::jmethodID id = e->GetStaticMethodID(cls, name.c_str(), signature.c_str());
        if (e->ExceptionCheck()) {
            e->ExceptionClear();  // NoSuchMethodError
            id = nullptr;
        }
        if (id) {
            // The signature is part of the key, so overloads of one name get separate handles.
            const auto key = std::make_tuple(classPath, name, signature);
            auto it = index_.find(key);
            if (it == index_.end()) {
                Method m;
                m.classPath = classPath;
                m.name = name;
                m.signature = signature;
                const bool wellFormed = parseJniSignature(signature, m.params, m.returns);
                HEARTH_ASSERT(wellFormed, "malformed JNI signature");
                // The handle is the size before the push_back below: with three methods stored,
                // the fourth gets handle 3.
                it = index_.emplace(key, static_cast<HostMethodHandle>(methods_.size())).first;
                methods_.push_back(std::move(m));
            }
            Method& m = methods_[it->second];
            // The class may have been loaded anew since (another loader): keep the current one.
            if (!m.cls || !e->IsSameObject(m.cls, cls)) {
                if (m.cls)
                    e->DeleteGlobalRef(m.cls);
                m.cls = static_cast<::jclass>(e->NewGlobalRef(cls));
            }
            // The id belongs to the class just found, so it is renewed together with the
            // reference; handles given out earlier then call the current class too.
            m.id = id;
            handle = it->second;
        }
        e->DeleteLocalRef(cls);
    }
    // Misses are recorded as well, including those where the environment or the class was null.
    HostRegistry::getInstance()->recordLookup(classPath, name, signature, handle.has_value());
    return handle;
}

HostValue JniHostRuntime::callStatic(HostMethodHandle method, const std::vector<HostValue>& args) {
    HEARTH_ASSERT(std::this_thread::get_id() == engineThread_,
                  "JNI host calls come from the engine thread only (the runtime's maker)");
    HEARTH_ASSERT(method < methods_.size(), "host call with a handle this runtime never gave");
    // A copy: the Java method may call back into the game, which may look methods up anew and
    // so move methods_.
    const Method m = methods_[method];
    // JNI reads the argument array by the method's signature and is not told its length, so a
    // short list would be read past its end.
    HEARTH_ASSERT(args.size() == m.params.size(),
                  "host call with the wrong number of arguments for its signature");
    ::JNIEnv* e = env();
    HostRegistry::getInstance()->recordCall(m.classPath, m.name, m.signature, args);

    // At least one element, so that data() points at real storage even for a method without
    // parameters.
    std::vector<::jvalue> values(std::max<std::size_t>(args.size(), 1));
    // The Java strings made for this call. They are deleted by hand afterwards, because on an
    // attached native thread no return to Java frees local references.
    std::vector<::jobject> locals;
    for (std::size_t i = 0; i < args.size(); ++i) {
        ::jvalue& v = values[i];
        // Integers come from an int and floating-point values from a float. The casts to the small
        // types keep the low bits, so 300 for a 'B' arrives as 44; 'J' and 'D' are widened.
        switch (m.params[i]) {
            case 'Z':
                v.z = valueOr(args[i], false) ? JNI_TRUE : JNI_FALSE;
                break;
            case 'B':
                v.b = static_cast<::jbyte>(valueOr(args[i], 0));
                break;
            case 'C':
                v.c = static_cast<::jchar>(valueOr(args[i], 0));
                break;
            case 'S':
                v.s = static_cast<::jshort>(valueOr(args[i], 0));
                break;
            case 'I':
                v.i = valueOr(args[i], 0);
                break;
            case 'J':
                v.j = valueOr(args[i], 0);
                break;
            case 'F':
                v.f = valueOr(args[i], 0.0f);
                break;
            case 'D':
                v.d = valueOr(args[i], 0.0f);
                break;
            default: {  // 'L': a string, or null
                const std::string* text = std::get_if<std::string>(&args[i]);
                // Null also stands in when the string cannot be made, so the Java method may
                // receive null for a text that was given.
                v.l = text ? newJavaString(e, *text) : nullptr;
                if (v.l)
                    locals.push_back(v.l);
                break;
            }
        }
    }

    HostValue result;
    switch (m.returns) {
        case 'V':
            e->CallStaticVoidMethodA(m.cls, m.id, values.data());
            break;
        case 'Z':
            result = e->CallStaticBooleanMethodA(m.cls, m.id, values.data()) != JNI_FALSE;
            break;
        case 'I':
            result = static_cast<int>(e->CallStaticIntMethodA(m.cls, m.id, values.data()));
            break;
        case 'F':
            result = e->CallStaticFloatMethodA(m.cls, m.id, values.data());
            break;
        default:
            HEARTH_ASSERT(false, "host methods return void, boolean, int or float");
    }
    // Asked first, because takeJavaException clears the exception. Both come before the return, so
    // no exception is left pending for the next JNI call.
    const bool threw = e->ExceptionCheck();
    const std::string what = takeJavaException(e);
    for (::jobject local : locals)
        e->DeleteLocalRef(local);
    if (!threw)
        return result;

    // Fetched again by handle: m is a copy, so a mark on it would be lost, and a reference taken
    // before the call could dangle if a callback made methods_ grow.
    if (Method& stored = methods_[method]; !stored.threw) {
        stored.threw = true;
        logWarning("host method %s%s threw %s; it counts as failed (later throws go unlogged)",
                   m.name.c_str(), m.signature.c_str(), what.c_str());
    }
    // What the JNI call returned after a throw is not usable, so the result is made anew from the
    // return letter.
    switch (m.returns) {
        case 'Z':
            return HostValue{false};
        case 'I':
            return HostValue{0};
        case 'F':
            return HostValue{0.0f};
        default:
            return HostValue{};
    }
}

}  // namespace hearth
