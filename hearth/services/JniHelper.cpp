/*
 * Stands in for a JNI environment by keeping plain C++ objects behind JNI-style types. A lookup
 * asks the current runtime for a handle, then hands back the env, a new class reference and a
 * cached method id. The typed call templates turn their arguments into HostValues, and `call`
 * checks them against the parsed signature before passing them to the runtime stored in the id.
 * Local references are raw pointers whose objects are owned by the env's map, so a reference is
 * live exactly while its address is a key there.
 */
#include "hearth/services/JniHelper.h"

#include "hearth/base/Assert.h"
#include "hearth/services/HostRegistry.h"
#include "hearth/services/JniSignature.h"

namespace hearth {
namespace {

JNIEnv* gEnv = nullptr;
HostRuntime* gRuntime = nullptr;

// Several JNI letters share one HostValue type: 'J' is checked as int and 'D' as float. Arrays
// arrive here as 'L' too, so a string or a null (monostate) passes for them. 'V' is no parameter
// type and falls to the default.
bool argMatches(const HostValue& v, char kind) {
    switch (kind) {
        case 'Z':
            return std::holds_alternative<bool>(v);
        case 'B':
        case 'C':
        case 'S':
        case 'I':
        case 'J':
            return std::holds_alternative<int>(v);
        case 'F':
        case 'D':
            return std::holds_alternative<float>(v);
        case 'L':
            return std::holds_alternative<std::string>(v) ||
                   std::holds_alternative<std::monostate>(v);
        default:
            return false;
    }
}

}  // namespace

jstring JNIEnv::NewStringUTF(const char* utf8) {
    if (!utf8)
        return nullptr;
    auto s = std::make_unique<JniString>(utf8);
    // The raw pointer must be taken before the move on the next line, which leaves `s` empty.
    jstring ref = s.get();
    localRefs_.emplace(ref, std::move(s));
    return ref;
}

const char* JNIEnv::GetStringUTFChars(jstring str, jboolean* isCopy) {
    HEARTH_ASSERT(str && isLive(str), "GetStringUTFChars on a deleted or null string");
    if (isCopy)
        *isCopy = 0;
    return str->utf8.c_str();
}

void JNIEnv::DeleteLocalRef(jobject ref) {
    if (!ref)
        return;
    HEARTH_ASSERT(isLive(ref), "DeleteLocalRef on a reference that is not live (deleted twice?)");
    localRefs_.erase(ref);
}

jclass JNIEnv::newClassRef(const std::string& classPath) {
    auto c = std::make_unique<JniClass>(classPath);
    jclass ref = c.get();
    localRefs_.emplace(ref, std::move(c));
    return ref;
}

jmethodID JNIEnv::method(HostRuntime* runtime, HostMethodHandle handle,
                         const std::string& classPath, const std::string& name,
                         const std::string& signature) {
    // One id per method, so looking a method up every frame costs no memory.
    auto& slot = methods_[{classPath, name, signature}];
    if (!slot) {
        slot = std::make_unique<JniMethod>();
        slot->classPath = classPath;
        slot->name = name;
        slot->signature = signature;
        // parseJniSignature appends to `params`, so it has to run on a fresh JniMethod, and only
        // once per slot.
        const bool wellFormed = parseJniSignature(signature, slot->params, slot->returns);
        HEARTH_ASSERT(wellFormed, "malformed JNI signature");
    }
    // Refreshed on every lookup, even for a cached id: after setRuntime, looking the method up
    // again also redirects ids handed out earlier for it, since they point at this same object.
    slot->runtime = runtime;
    slot->handle = handle;
    return slot.get();
}

HostValue JNIEnv::stringArg(jstring s) const {
    if (!s)
        return HostValue{};
    HEARTH_ASSERT(isLive(s), "passing a deleted jstring to a host call");
    return HostValue{s->utf8};
}

HostValue JNIEnv::call(jclass cls, jmethodID method, char returns, std::vector<HostValue> args) {
    HEARTH_ASSERT(cls && isLive(cls), "host call with a deleted or null class reference");
    HEARTH_ASSERT(method && method->runtime, "host call with a null method id");
    HEARTH_ASSERT(cls->path == method->classPath, "method id belongs to another class");
    // Otherwise the letters must be equal: CallStaticIntMethod passes 'I', so a method declared to
    // return 'J' or 'Z' does not match.
    HEARTH_ASSERT(method->returns == returns ||
                      (returns == 'V' && method->returns != 'V'),  // a result may be ignored
                  "CallStatic<Type>Method does not match the method's return type");
    HEARTH_ASSERT(args.size() == method->params.size(),
                  "host call with the wrong number of arguments for its signature");
    for (std::size_t i = 0; i < args.size(); ++i) {
        HEARTH_ASSERT(argMatches(args[i], method->params[i]),
                      "host call argument does not match its signature");
    }
    return method->runtime->callStatic(method->handle, args);
}

jboolean JNIEnv::toBoolean(const HostValue& v) {
    // The runtime's answer may be of another type than the one asked for. A bool or an int
    // converts, and anything else, monostate included, counts as false.
    if (const bool* b = std::get_if<bool>(&v))
        return *b ? 1 : 0;
    if (const int* i = std::get_if<int>(&v))
        return *i != 0 ? 1 : 0;
    return 0;
}

jint JNIEnv::toInt(const HostValue& v) {
    if (const int* i = std::get_if<int>(&v))
        return *i;
    if (const bool* b = std::get_if<bool>(&v))
        return *b ? 1 : 0;
    if (const float* f = std::get_if<float>(&v))
        return static_cast<jint>(*f);
    return 0;
}

jfloat JNIEnv::toFloat(const HostValue& v) {
    if (const float* f = std::get_if<float>(&v))
        return *f;
    if (const int* i = std::get_if<int>(&v))
        return static_cast<jfloat>(*i);
    return 0.0f;
}

JNIEnv* JniHelper::getEnv() {
    if (!gEnv)
        gEnv = new JNIEnv();
    return gEnv;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const std::string& classPath,
                                    const std::string& methodName, const std::string& signature) {
    HostRuntime* runtime = getRuntime();
    // The lookup comes before any reference is made, so a failed one leaves nothing for the caller
    // to delete.
    const std::optional<HostMethodHandle> handle =
        runtime->lookupStaticMethod(classPath, methodName, signature);
    if (!handle)
        return false;
    JNIEnv* env = getEnv();
    info.env = env;
    info.classID = env->newClassRef(classPath);
    info.methodID = env->method(runtime, *handle, classPath, methodName, signature);
    return true;
}

void JniHelper::setRuntime(HostRuntime* runtime) {
    gRuntime = runtime;
}

HostRuntime* JniHelper::getRuntime() {
    return gRuntime ? gRuntime : HostRegistry::getInstance();
}

void JniHelper::destroyInstance() {
    // Every JniMethodInfo filled so far dangles after this, because its env, class reference and
    // method id all die here. The next getEnv() starts with a new, empty env.
    delete gEnv;
    gEnv = nullptr;
    gRuntime = nullptr;
}

}  // namespace hearth
