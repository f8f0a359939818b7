// The JNI host runtime in a real Java VM (made in this process, under -Xcheck:jni), against the
// fixture classes in java/: lookups, calls, text, exceptions, class loaders and threads.
#include "hearth/platform/jni/JniHostRuntime.h"

#include <gtest/gtest.h>

#include <thread>

#include "JvmForTests.h"
#include "hearth/base/Log.h"
#include "hearth/director/EngineReset.h"
#include "hearth/services/HostRegistry.h"

namespace hearth {
namespace {

using jni_testing::env;
using jni_testing::vm;

// Class names use slashes, as JNI lookups expect. The second class is in a separate jar, reached
// only through a loader made for it.
constexpr const char* kHost = "com/tolvane/fixture/Host";
constexpr const char* kHidden = "com/tolvane/fixture/Hidden";

class JniHostRuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, which could do nothing without a VM. The
        // resets on both sides keep one test's log entries and host records out of the next.
        ASSERT_NE(vm(), nullptr) << "no Java VM";
        resetEngineForTests();
    }
    void TearDown() override { resetEngineForTests(); }

    static HostValue call(JniHostRuntime& runtime, const char* name, const char* signature,
                          const std::vector<HostValue>& args = {}) {
        // Looks the method up afresh each time, so every use also records a lookup. A miss fails
        // the test and returns an empty value instead of dereferencing an empty handle.
        const auto handle = runtime.lookupStaticMethod(kHost, name, signature);
        EXPECT_TRUE(handle) << name << signature;
        return handle ? runtime.callStatic(*handle, args) : HostValue{};
    }
    static std::vector<std::string> warnings() {
        std::vector<std::string> out;
        for (const LogEntry& e : Log::entries()) {
            if (e.level == LogLevel::Warning)
                out.push_back(e.line);
        }
        return out;
    }
};

TEST_F(JniHostRuntimeTest, FindsStaticMethodsAndMissesTheRestWithoutAWord) {
    JniHostRuntime runtime(vm(), nullptr);
    struct Case {
        const char *classPath, *name, *signature;
        bool found;
    };
    const Case cases[] = {
        {kHost, "ping", "()V", true},
        {kHost, "yes", "()Z", true},
        {kHost, "take", "(Ljava/lang/String;)V", true},
        {kHost, "ping", "()Z", false},                          // another signature
        {kHost, "sharePhoto", "(Ljava/lang/String;)V", false},  // no such method
        {kHost, "notStatic", "()V", false},                     // an instance method
        {"com/tolvane/fixture/Nowhere", "ping", "()V", false},
        {kHidden, "hello", "()Z", false},  // only its own class loader finds it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.classPath) + "." + c.name + c.signature);
        EXPECT_EQ(runtime.lookupStaticMethod(c.classPath, c.name, c.signature).has_value(),
                  c.found);
        // A failed JNI lookup throws in Java, and most JNI calls are not allowed while an
        // exception is pending, so the runtime has to clear it.
        EXPECT_FALSE(env()->ExceptionCheck()) << "a failed lookup left its exception pending";
    }
    // A miss leaves no log line, yet it is recorded below with found set to false.
    EXPECT_TRUE(Log::entries().empty());

    const auto& records = HostRegistry::getInstance()->records();
    // Fatal on failure, because the loop indexes `cases` by record; it relies on records being
    // kept in lookup order.
    ASSERT_EQ(records.size(), std::size(cases));
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].kind, HostCallRecord::Kind::Lookup);
        EXPECT_EQ(records[i].method, cases[i].name);
        EXPECT_EQ(records[i].found, cases[i].found);
    }
}

TEST_F(JniHostRuntimeTest, CallsAnswerWhatJavaReturns) {
    JniHostRuntime runtime(vm(), nullptr);
    EXPECT_EQ(call(runtime, "yes", "()Z"), HostValue{true});
    EXPECT_EQ(call(runtime, "no", "()Z"), HostValue{false});
    // Looked up once and called three times: a handle can be reused.
    const auto ping = runtime.lookupStaticMethod(kHost, "ping", "()V");
    ASSERT_TRUE(ping);
    // The count is kept in Java and the VM is shared by the tests in this process, so only the
    // difference is checked.
    const int before = std::get<int>(call(runtime, "pings", "()I"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(runtime.callStatic(*ping, {}), HostValue{});
    EXPECT_EQ(call(runtime, "pings", "()I"), HostValue{before + 3});
    EXPECT_EQ(call(runtime, "half", "(F)F", {3.0f}), HostValue{1.5f});

    // Only the call is counted here, though call() made a lookup of the same name as well.
    const auto calls = HostRegistry::getInstance()->calls("half");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].signature, "(F)F");
    EXPECT_EQ(calls[0].args, std::vector<HostValue>{3.0f});
}

TEST_F(JniHostRuntimeTest, TextReachesJavaAsTheSameCharacters) {
    JniHostRuntime runtime(vm(), nullptr);
    // Java's own SAMPLE: a NUL, "ë" and an emoji, which JNI's modified UTF-8 would garble.
    static constexpr char kSample[] = "/home/zo\xC3\xAB/\0pizza \xF0\x9F\x8D\x95/Saved_Image.png";
    // The length is given because the text contains a NUL: built from the pointer alone, the
    // string would end after "/home/zo\xC3\xAB/". The -1 drops the literal's own terminator.
    const std::string sample(kSample, sizeof kSample - 1);
    call(runtime, "take", "(Ljava/lang/String;)V", {sample});
    EXPECT_EQ(call(runtime, "tookSample", "()Z"), HostValue{true});
    // An empty HostValue has to arrive as Java null, not as an empty string.
    call(runtime, "take", "(Ljava/lang/String;)V", {HostValue{}});
    EXPECT_EQ(call(runtime, "tookNull", "()Z"), HostValue{true});
}

TEST_F(JniHostRuntimeTest, AThrowingMethodHasFailedAndIsLoggedOnce) {
    JniHostRuntime runtime(vm(), nullptr);
    // A throwing method answers false for Z and an empty value for V. Three throws of refuse share
    // one warning and crash gets its own, hence two below.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(call(runtime, "refuse", "()Z"), HostValue{false});
    EXPECT_EQ(call(runtime, "crash", "()V"), HostValue{});
    EXPECT_FALSE(env()->ExceptionCheck());

    const auto logged = warnings();
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("refuse()Z threw java.lang.IllegalStateException: no ad today"),
              std::string::npos)
        << logged[0];
    EXPECT_NE(logged[1].find("crash()V threw java.lang.UnsupportedOperationException: not here"),
              std::string::npos)
        << logged[1];
    // The VM is none the worse.
    EXPECT_EQ(call(runtime, "yes", "()Z"), HostValue{true});
}

TEST_F(JniHostRuntimeTest, ClassesComeThroughTheHostsLoaderOnAThreadItAttaches) {
    // A global reference, because local ones are valid only on the thread that made them and this
    // one is used on another. The test deletes it at the end, after that thread is done.
    jobject loader = jni_testing::loaderFor(JNI_FIXTURE_HIDDEN_JAR);
    const int javaThreads = jni_testing::javaThreadCount();
    int whileAttached = 0;
    // The runtime is built and used entirely on this new thread, which the VM does not know yet.
    // ASSERT_TRUE inside leaves only the lambda, so the join below still happens.
    std::thread engine([&] {
        JniHostRuntime runtime(vm(), loader);
        const auto hello = runtime.lookupStaticMethod(kHidden, "hello", "()Z");
        ASSERT_TRUE(hello);
        EXPECT_EQ(runtime.callStatic(*hello, {}), HostValue{true});
        // The loader's parent is the platform's: the class path is not its business.
        EXPECT_FALSE(runtime.lookupStaticMethod(kHost, "yes", "()Z"));
        // Counted here because the thread is attached only while it runs; after the join the count
        // must be back at its start.
        whileAttached = jni_testing::javaThreadCount();
    });
    engine.join();
    EXPECT_EQ(whileAttached, javaThreads + 1);
    EXPECT_EQ(jni_testing::javaThreadCount(), javaThreads) << "the ended thread is still attached";
    env()->DeleteGlobalRef(loader);
}

TEST_F(JniHostRuntimeTest, ManyCallsOnAnAttachedThreadLeaveNoReferencesBehind) {
    // An attached thread never returns to Java, so a leaked local reference stays for good;
    // checked JNI complains past 32 of them, and of any exception left pending.
    jobject loader = jni_testing::loaderFor(JNI_FIXTURE_HIDDEN_JAR);
    // Checked JNI prints its complaints to standard output, so capturing starts before either
    // thread does and ends after both are joined.
    testing::internal::CaptureStdout();
    std::thread engine([loader] {
        JniHostRuntime runtime(vm(), loader);
        // With 100 rounds, even one reference leaked per round goes well past 32. The three
        // lookups cover a method found, a method missing and a class missing.
        for (int i = 0; i < 100; ++i) {
            runtime.lookupStaticMethod(kHidden, "hello", "()Z");
            runtime.lookupStaticMethod(kHidden, "nothing", "()V");
            runtime.lookupStaticMethod("com/tolvane/fixture/Nowhere", "ping", "()V");
        }
    });
    engine.join();
    // The second thread does the same for calls: one passing text, one that throws and one that
    // simply answers.
    std::thread another([] {
        JniHostRuntime runtime(vm(), nullptr);
        for (int i = 0; i < 100; ++i) {
            call(runtime, "take", "(Ljava/lang/String;)V", {std::string("Saved_Image.png")});
            call(runtime, "refuse", "()Z");
            call(runtime, "yes", "()Z");
        }
    });
    another.join();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("WARNING"), std::string::npos) << out;
    env()->DeleteGlobalRef(loader);
}

}  // namespace
}  // namespace hearth
