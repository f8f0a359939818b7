/*
 * Drives the JNI-style helper against an in-process registry of host methods instead of a real
 * Java VM. Tests register a C++ function under a class path, name and signature, look it up
 * through JniHelper, call it through the returned env and then read the records that HostRegistry
 * kept. As in JNI, a successful lookup hands over a class reference that the caller must delete,
 * and several tests end by checking that the live count is back to zero. The last test replaces
 * the registry with another HostRuntime to show that lookups and calls go through that interface.
 */
#include "hearth/services/JniHelper.h"

#include <gtest/gtest.h>

#include "hearth/base/GameClock.h"
#include "hearth/services/HostRegistry.h"

namespace hearth {
namespace {

// JNI form: packages are separated by slashes, not dots.
constexpr const char* kHost = "com/tolvane/crustwick/HostActivity";

class JniHelperTest : public ::testing::Test {
protected:
    void SetUp() override { GameClock::reset(); }
    void TearDown() override {
        // The helper goes before the registry, which can be its current runtime.
        JniHelper::destroyInstance();
        HostRegistry::destroyInstance();
        GameClock::reset();
    }
    HostRegistry* registry() { return HostRegistry::getInstance(); }
};

// The host-call pattern the game uses: look up, call, delete every local reference.
void sharePhoto(const std::string& path) {
    JniMethodInfo t;
    // Only a successful lookup creates a class reference, so the failing path has nothing to
    // delete.
    if (JniHelper::getStaticMethodInfo(t, kHost, "sharePhoto", "(Ljava/lang/String;)V")) {
        jstring s = t.env->NewStringUTF(path.c_str());
        t.env->CallStaticVoidMethod(t.classID, t.methodID, s);
        // Both references are deleted, the string made here and the class from the lookup; leaving
        // out either would raise localRefCount() with each call.
        t.env->DeleteLocalRef(s);
        t.env->DeleteLocalRef(t.classID);
    }
}

TEST_F(JniHelperTest, FoundMethodIsCalledWithItsStringArgumentAndRecorded) {
    std::vector<std::string> shared;
    registry()->registerStaticMethod(kHost, "sharePhoto", "(Ljava/lang/String;)V",
                                     [&](const std::vector<HostValue>& args) {
                                         // at() and std::get throw if the argument is absent or is
                                         // not a string, so a wrong conversion cannot pass
                                         // unnoticed.
                                         shared.push_back(std::get<std::string>(args.at(0)));
                                         return HostValue{};
                                     });
    GameClock::advance(3.0);
    sharePhoto("/data/Saved_Image.png");

    EXPECT_EQ(shared, std::vector<std::string>{"/data/Saved_Image.png"});
    const auto& records = registry()->records();
    // One use leaves two records, the lookup and then the call. Both the class path and signature
    // are kept with the call.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, HostCallRecord::Kind::Lookup);
    EXPECT_TRUE(records[0].found);
    EXPECT_EQ(records[1].kind, HostCallRecord::Kind::Call);
    EXPECT_EQ(records[1].time, 3.0);
    EXPECT_EQ(records[1].classPath, kHost);
    EXPECT_EQ(records[1].method, "sharePhoto");
    EXPECT_EQ(records[1].signature, "(Ljava/lang/String;)V");
    EXPECT_EQ(records[1].args, std::vector<HostValue>{HostValue{"/data/Saved_Image.png"}});
    EXPECT_EQ(JniHelper::getEnv()->localRefCount(), 0u);
}

TEST_F(JniHelperTest, MissingMethodFailsTheLookupAndIsSkipped) {
    // Same name, other signature or class: still missing.
    registry()->registerStaticMethod(kHost, "sharePhoto", "()V",
                                     [](const std::vector<HostValue>&) { return HostValue{}; });
    registry()->registerStaticMethod("com/other/Activity", "sharePhoto", "(Ljava/lang/String;)V",
                                     [](const std::vector<HostValue>&) { return HostValue{}; });
    // Class, name and signature must all match. Each method registered above differs from the
    // request in one of them.
    sharePhoto("/x.png");

    JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kHost, "showExitPop", "()V"));
    // A failed lookup leaves the info empty, so there is no reference to delete.
    EXPECT_EQ(info.env, nullptr);
    EXPECT_EQ(info.classID, nullptr);

    registry()->registerStaticMethod(kHost, "showExitPop", "()V",
                                     [](const std::vector<HostValue>&) { return HostValue{}; });
    // After unregistering, the same lookup fails as if the method had never existed.
    registry()->unregisterStaticMethod(kHost, "showExitPop", "()V");
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kHost, "showExitPop", "()V"));

    // Three lookups failed, sharePhoto once and showExitPop twice, and none of them led to a call.
    ASSERT_EQ(registry()->records().size(), 3u);
    for (const HostCallRecord& r : registry()->records()) {
        EXPECT_EQ(r.kind, HostCallRecord::Kind::Lookup);
        EXPECT_FALSE(r.found);
    }
    EXPECT_EQ(registry()->records()[0].method, "sharePhoto");
    EXPECT_TRUE(registry()->calls().empty());
    EXPECT_EQ(JniHelper::getEnv()->localRefCount(), 0u);
}

TEST_F(JniHelperTest, ResultsConvertToTheCallType) {
    struct Case {
        const char* name;
        const char* signature;
        HostValue result;
    };
    // In a signature the letters in brackets are the parameters and the last one is the result:
    // "(IF)I" takes an int and a float and returns an int. "none" returns an empty HostValue,
    // which a boolean call must read as false.
    const Case cases[] = {
        {"yes", "()Z", HostValue{true}},   {"no", "()Z", HostValue{false}},
        {"count", "(IF)I", HostValue{42}}, {"ratio", "(Z)F", HostValue{0.875f}},
        {"none", "()Z", HostValue{}},
    };
    for (const Case& c : cases) {
        // The lambda copies the result, because the registry keeps it after this loop's case
        // reference is gone.
        registry()->registerStaticMethod(
            kHost, c.name, c.signature,
            [r = c.result](const std::vector<HostValue>&) { return r; });
    }
    JniMethodInfo t;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(t, kHost, "yes", "()Z"));
    EXPECT_TRUE(t.env->CallStaticBooleanMethod(t.classID, t.methodID));
    // t is reused for the next lookup, which overwrites classID, so the reference has to be
    // deleted first.
    t.env->DeleteLocalRef(t.classID);
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(t, kHost, "no", "()Z"));
    EXPECT_FALSE(t.env->CallStaticBooleanMethod(t.classID, t.methodID));
    t.env->DeleteLocalRef(t.classID);
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(t, kHost, "none", "()Z"));
    EXPECT_FALSE(t.env->CallStaticBooleanMethod(t.classID, t.methodID));
    t.env->DeleteLocalRef(t.classID);
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(t, kHost, "count", "(IF)I"));
    EXPECT_EQ(t.env->CallStaticIntMethod(t.classID, t.methodID, 7, 2.5f), 42);
    t.env->DeleteLocalRef(t.classID);
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(t, kHost, "ratio", "(Z)F"));
    EXPECT_EQ(t.env->CallStaticFloatMethod(t.classID, t.methodID, true), 0.875f);
    // A boolean method may be called as void when its result is not wanted.
    t.env->CallStaticVoidMethod(t.classID, t.methodID, false);
    t.env->DeleteLocalRef(t.classID);

    const auto counts = registry()->calls("count");
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts[0].args, (std::vector<HostValue>{HostValue{7}, HostValue{2.5f}}));
    // Index 1 is the void call, the second of the two made to "ratio"; its argument was false.
    EXPECT_EQ(registry()->calls("ratio")[1].args, std::vector<HostValue>{HostValue{false}});
    EXPECT_EQ(JniHelper::getEnv()->localRefCount(), 0u);
}

TEST_F(JniHelperTest, LocalReferencesAreCountedUntilDeleted) {
    registry()->registerStaticMethod(kHost, "BannerLoad", "()V",
                                     [](const std::vector<HostValue>&) { return HostValue{}; });
    JNIEnv* env = JniHelper::getEnv();
    jstring a = env->NewStringUTF("a");
    jstring b = env->NewStringUTF("b");
    EXPECT_STREQ(env->GetStringUTFChars(b), "b");
    // Each new string counts as one live reference; reading its characters adds none.
    EXPECT_EQ(env->localRefCount(), 2u);
    env->DeleteLocalRef(a);
    env->DeleteLocalRef(nullptr);  // allowed, as in JNI
    EXPECT_EQ(env->localRefCount(), 1u);

    // Forgetting DeleteLocalRef(classID) leaks one reference per call.
    for (int i = 0; i < 3; ++i) {
        JniMethodInfo t;
        ASSERT_TRUE(JniHelper::getStaticMethodInfo(t, kHost, "BannerLoad", "()V"));
        t.env->CallStaticVoidMethod(t.classID, t.methodID);
    }
    // String b plus one class reference from each of the three rounds makes 4.
    EXPECT_EQ(env->localRefCount(), 4u);
    env->DeleteLocalRef(b);
}

TEST_F(JniHelperTest, MisusedCallsFailLoudly) {
    // This style starts each death test in a fresh process that runs the test again up to the
    // statement, which avoids forking a process with several threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    registry()->registerStaticMethod(kHost, "showExitPop", "()V",
                                     [](const std::vector<HostValue>&) { return HostValue{}; });
    registry()->registerStaticMethod(kHost, "sharePhoto", "(Ljava/lang/String;)V",
                                     [](const std::vector<HostValue>&) { return HostValue{}; });
    JniMethodInfo v, s;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(v, kHost, "showExitPop", "()V"));
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(s, kHost, "sharePhoto", "(Ljava/lang/String;)V"));
    // Declared void but called as boolean. The statement runs in a child process, so v and s stay
    // usable here.
    EXPECT_DEATH(v.env->CallStaticBooleanMethod(v.classID, v.methodID), "return type");
    // The signature wants one string: first nothing is passed, then an int.
    EXPECT_DEATH(s.env->CallStaticVoidMethod(s.classID, s.methodID), "number of arguments");
    EXPECT_DEATH(s.env->CallStaticVoidMethod(s.classID, s.methodID, 3), "does not match");
    // Deleted in this process, so both checks below start from a reference that is already gone.
    v.env->DeleteLocalRef(v.classID);
    EXPECT_DEATH(v.env->CallStaticVoidMethod(v.classID, v.methodID), "deleted");
    EXPECT_DEATH(v.env->DeleteLocalRef(v.classID), "not live");
    s.env->DeleteLocalRef(s.classID);
}

/// A stand-in for a JVM: proves the seam carries lookups and calls.
class FakeJvm : public HostRuntime {
public:
    // Knows a single method name and ignores class and signature; an empty optional means not
    // found.
    std::optional<HostMethodHandle> lookupStaticMethod(const std::string&, const std::string& name,
                                                       const std::string&) override {
        if (name != "showApplovinFullAd")
            return std::nullopt;
        return 77;
    }
    HostValue callStatic(HostMethodHandle method, const std::vector<HostValue>&) override {
        // Kept so that the test can see that the handle from the lookup comes back unchanged in
        // the call.
        lastHandle = method;
        return HostValue{true};
    }
    HostMethodHandle lastHandle = 0;
};

TEST_F(JniHelperTest, AnotherRuntimeCanTakeOver) {
    FakeJvm jvm;
    // The runtime is passed as a plain pointer to a local object, so it has to be replaced before
    // jvm goes out of scope.
    JniHelper::setRuntime(&jvm);
    JniMethodInfo t;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(t, kHost, "showStartAppFullAd", "()Z"));
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(t, kHost, "showApplovinFullAd", "()Z"));
    EXPECT_TRUE(t.env->CallStaticBooleanMethod(t.classID, t.methodID));
    t.env->DeleteLocalRef(t.classID);
    EXPECT_EQ(jvm.lastHandle, 77u);
    // The registry saw neither lookup nor call while the other runtime was in place.
    EXPECT_TRUE(registry()->records().empty());

    // Null selects the registry again; it does not leave the helper without a runtime.
    JniHelper::setRuntime(nullptr);
    EXPECT_EQ(JniHelper::getRuntime(), registry());
}

}  // namespace
}  // namespace hearth
