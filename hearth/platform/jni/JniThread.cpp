#include "hearth/platform/jni/JniThread.h"

namespace hearth {
namespace {

/// Detaches at thread exit what attachCurrentThread attached: a native thread that ends while
/// attached keeps its Java thread object alive (and its local references) for good.
struct Detacher {
    ::JavaVM* vm = nullptr;
    Detacher() = default;
    Detacher(const Detacher&) = delete;
    Detacher& operator=(const Detacher&) = delete;
    ~Detacher() {
        if (vm)
            vm->DetachCurrentThread();
    }
};

thread_local Detacher tDetacher;

}  // namespace

::JNIEnv* attachCurrentThread(::JavaVM* vm, const char* threadName) {
    void* env = nullptr;
    const jint state = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (state == JNI_OK)
        return static_cast<::JNIEnv*>(env);
    if (state != JNI_EDETACHED)
        return nullptr;
    JavaVMAttachArgs args{};
    args.version = JNI_VERSION_1_6;
    args.name = const_cast<char*>(threadName);  // the VM copies it; the type is pre-const C
    args.group = nullptr;
    if (vm->AttachCurrentThread(&env, &args) != JNI_OK)
        return nullptr;
    tDetacher.vm = vm;
    return static_cast<::JNIEnv*>(env);
}

}  // namespace hearth
