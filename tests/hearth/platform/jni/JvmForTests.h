/// Test helper: one Java VM per test process, made on first use (on the calling thread) with
/// the visible fixture jar on its class path and -Xcheck:jni, plus what the tests need to look
/// into it. Checked JNI writes its complaints to standard output.
#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <string>

namespace jni_testing {

inline JavaVM* vm() {
    static JavaVM* made = [] {
        std::string classPath = std::string("-Djava.class.path=") + JNI_FIXTURE_VISIBLE_JAR;
        JavaVMOption options[2];
        options[0].optionString = classPath.data();
        options[1].optionString = const_cast<char*>("-Xcheck:jni");
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&created, &env, &args) != JNI_OK)
            created = nullptr;
        return created;
    }();
    return made;
}

/// The calling thread's env; the thread that made the VM is attached already.
inline JNIEnv* env() {
    void* e = nullptr;
    if (vm()->GetEnv(&e, JNI_VERSION_1_6) != JNI_OK)
        return nullptr;
    return static_cast<JNIEnv*>(e);
}

/// Fails the test when a JNI call threw; checked JNI wants every throwing call checked.
inline void noException(JNIEnv* e) {
    if (e->ExceptionCheck()) {
        e->ExceptionDescribe();
        e->ExceptionClear();
        ADD_FAILURE() << "a JNI call of the test threw";
    }
}

/// A class loader of its own over `jar` (a global reference), whose parent is the platform
/// loader: it finds the jar's classes and no class of the class path. Main thread.
inline jobject loaderFor(const std::string& jar) {
    JNIEnv* e = env();
    const jint frame = e->PushLocalFrame(16);
    EXPECT_EQ(frame, 0);
    jclass file = e->FindClass("java/io/File");
    noException(e);
    jstring path = e->NewStringUTF(jar.c_str());
    noException(e);
    jobject f = e->NewObject(file, e->GetMethodID(file, "<init>", "(Ljava/lang/String;)V"), path);
    noException(e);
    jobject uri = e->CallObjectMethod(f, e->GetMethodID(file, "toURI", "()Ljava/net/URI;"));
    noException(e);
    jclass uriClass = e->GetObjectClass(uri);
    jobject url = e->CallObjectMethod(uri, e->GetMethodID(uriClass, "toURL", "()Ljava/net/URL;"));
    noException(e);
    jclass urlClass = e->FindClass("java/net/URL");
    noException(e);
    jobjectArray urls = e->NewObjectArray(1, urlClass, url);
    noException(e);
    jclass loaderClass = e->FindClass("java/lang/ClassLoader");
    noException(e);
    jobject platform = e->CallStaticObjectMethod(
        loaderClass,
        e->GetStaticMethodID(loaderClass, "getPlatformClassLoader", "()Ljava/lang/ClassLoader;"));
    noException(e);
    jclass urlLoader = e->FindClass("java/net/URLClassLoader");
    noException(e);
    jobject loader = e->NewObject(
        urlLoader, e->GetMethodID(urlLoader, "<init>", "([Ljava/net/URL;Ljava/lang/ClassLoader;)V"),
        urls, platform);
    noException(e);
    jobject global = e->NewGlobalRef(loader);
    e->PopLocalFrame(nullptr);
    return global;
}

/// java.lang.Thread.activeCount(): the live threads in the calling thread's group. Main thread.
inline int javaThreadCount() {
    JNIEnv* e = env();
    jclass thread = e->FindClass("java/lang/Thread");
    noException(e);
    const jint n =
        e->CallStaticIntMethod(thread, e->GetStaticMethodID(thread, "activeCount", "()I"));
    noException(e);
    e->DeleteLocalRef(thread);
    return n;
}

}  // namespace jni_testing
