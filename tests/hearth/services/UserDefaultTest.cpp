/*
 * Tests the settings store: typed values held in memory, loaded from one JSON text and written
 * back by flush. Most tests run against a real file in a temporary folder and destroy and recreate
 * the store to imitate a new launch, so what they read back must have come from disk. They pin
 * down what happens when things go wrong: a failed save keeps the old file, and damaged input is
 * moved aside with one warning while usable keys are kept. A last test runs the store on a storage
 * held in memory.
 */
#include "hearth/services/UserDefault.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>

#include "hearth/base/FileUtils.h"
#include "hearth/base/Log.h"
#include "hearth/testing/MemorySettingsStorage.h"
#include "tests/hearth/base/FileTestSupport.h"

namespace fs = std::filesystem;

namespace hearth {
namespace {

// Gives each test its own folder and an empty log. Store, file lookup and log are process-wide, so
// what is left behind by one test would otherwise reach the next.
class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The warnings these tests provoke are expected and would only clutter the test output.
        Log::setEchoToStderr(false);
        Log::clear();
        // Has to be set before a test first uses the store, since this folder is where the
        // settings file is looked for.
        FileUtils::getInstance()->setWritablePath(dir_.path().string());
    }
    void TearDown() override {
        // The store goes first, while the file lookup that gave it its folder still exists.
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
        Log::clear();
        Log::setEchoToStderr(true);
    }

    std::string settingsPath() const { return dir_.file("UserDefault.json"); }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // store is asked to load it.
    void writeSettings(const std::string& text) const { std::ofstream(settingsPath()) << text; }
    std::string read(const std::string& path) const {
        std::string text;
        EXPECT_TRUE(FileUtils::readFile(path, text)) << path;
        return text;
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_.path())) {
            names.push_back(e.path().filename());
        }
        // Directory order is unspecified; sorting makes the list comparable.
        std::sort(names.begin(), names.end());
        return names;
    }
    /// Forget the in-memory store, as a new launch would.
    UserDefault* relaunch() {
        // There is no flush here: values set but not saved are meant to be lost. Pointers from
        // before the call are invalid afterwards, so callers take the returned one.
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }

    // A member, so the folder outlives TearDown and is there while the store is destroyed.
    testing_support::TempDir dir_;
};

TEST_F(UserDefaultTest, AbsentKeysReadAsDefaults) {
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_FALSE(ud->getBoolForKey("isGameLaunchFirstTime"));
    EXPECT_EQ(ud->getIntegerForKey("isReviewCancle"), 0);
    EXPECT_EQ(ud->getFloatForKey("AdScaleRatio"), 0.0f);
    EXPECT_EQ(ud->getStringForKey("name"), "");
    // With an explicit default the absent key returns that value instead of false, 0 or the empty
    // string.
    EXPECT_TRUE(ud->getBoolForKey("b", true));
    EXPECT_EQ(ud->getIntegerForKey("i", 7), 7);
    EXPECT_EQ(ud->getFloatForKey("f", 0.5f), 0.5f);
    EXPECT_EQ(ud->getStringForKey("s", "dflt"), "dflt");
    // Asking with a default must not store the default.
    EXPECT_FALSE(ud->hasKey("b"));
    EXPECT_TRUE(files().empty());  // reading never creates the file
    EXPECT_EQ(Log::problemCount(), 0);
}

TEST_F(UserDefaultTest, FlushWritesSortedTypedJsonThatReloadsExactly) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setIntegerForKey("Level_1_open", 1);
    ud->setBoolForKey("isMusicOn", false);
    ud->setFloatForKey("AdScaleRatio", 0.875f);
    // 0.1f is not exactly 0.1, yet it has to be written as 0.1 and not with the digits of its
    // binary value, and still read back as the same float.
    ud->setFloatForKey("tenth", 0.1f);
    // Written as 1.0 and not 1, because the decimal point is what tells a float from an integer on
    // reload.
    ud->setFloatForKey("whole", 1.0f);
    ud->setStringForKey("name", "Crust \"wick\"");
    ud->setIntegerForKey("isReviewCancle", -2);
    ASSERT_TRUE(ud->flush());

    // Keys are in byte order, so capitals come before small letters: "Level_1_open" stands ahead
    // of "isMusicOn".
    EXPECT_EQ(read(settingsPath()),
              "{\n"
              "  \"AdScaleRatio\": 0.875,\n"
              "  \"Level_1_open\": 1,\n"
              "  \"isMusicOn\": false,\n"
              "  \"isReviewCancle\": -2,\n"
              "  \"name\": \"Crust \\\"wick\\\"\",\n"
              "  \"tenth\": 0.1,\n"
              "  \"whole\": 1.0\n"
              "}\n");
    // No temporary file may remain beside the settings after a save.
    EXPECT_EQ(files(), std::vector<std::string>{"UserDefault.json"});

    // A copy, because relaunch destroys the store the entries came from.
    const auto before = ud->entries();
    ud = relaunch();
    EXPECT_EQ(ud->entries(), before);  // same keys, same types, same values
    EXPECT_EQ(ud->getFloatForKey("tenth"), 0.1f);

    // A write before any read keeps what the file already holds.
    ud = relaunch();
    // The store is fresh here and this is its first call, so the set itself must not hide or
    // replace the keys on disk.
    ud->setBoolForKey("isSoundOn", true);
    ASSERT_TRUE(ud->flush());
    ud = relaunch();
    EXPECT_TRUE(ud->getBoolForKey("isSoundOn"));
    EXPECT_EQ(ud->getIntegerForKey("Level_1_open"), 1);
    EXPECT_EQ(ud->getStringForKey("name"), "Crust \"wick\"");
}

TEST_F(UserDefaultTest, ReadsWithAnotherTypeConvert) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setFloatForKey("f", 2.75f);
    ud->setFloatForKey("neg", -2.75f);
    ud->setIntegerForKey("i", 3);
    ud->setBoolForKey("b", true);
    ud->setStringForKey("num", "12");
    ud->setStringForKey("word", "pizza");
    EXPECT_EQ(ud->getIntegerForKey("f"), 2);
    // Conversion cuts towards zero: -2.75 becomes -2, not -3.
    EXPECT_EQ(ud->getIntegerForKey("neg"), -2);
    EXPECT_TRUE(ud->getBoolForKey("f"));
    EXPECT_EQ(ud->getFloatForKey("i"), 3.0f);
    EXPECT_EQ(ud->getIntegerForKey("b"), 1);
    EXPECT_EQ(ud->getIntegerForKey("num"), 12);
    // Text that is no number counts as unreadable, so the caller's default is returned and not 0.
    EXPECT_EQ(ud->getIntegerForKey("word", 5), 5);
    EXPECT_EQ(ud->getStringForKey("i"), "3");
    EXPECT_EQ(ud->getStringForKey("f"), "2.75");
    EXPECT_EQ(ud->getStringForKey("b"), "true");
}

TEST_F(UserDefaultTest, FailedFlushLeavesThePreviousFileWhole) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setIntegerForKey("isReviewCancle", 1);
    ASSERT_TRUE(ud->flush());
    const std::string good = read(settingsPath());

    // Makes the new text far larger than the limit set below, so the write is sure to run into it.
    for (int i = 0; i < 2000; ++i)
        ud->setIntegerForKey("Level_" + std::to_string(i), i);
    {
        // Lives only inside this block; the flush after it runs without the limit.
        testing_support::FileSizeLimit limit(good.size() + 64);  // the disk fills mid-write
        EXPECT_FALSE(ud->flush());
    }
    EXPECT_EQ(read(settingsPath()), good);
    // The half-written file has to be cleaned up as well.
    EXPECT_EQ(files(), std::vector<std::string>{"UserDefault.json"});
    EXPECT_EQ(Log::problemCount(), 1);
    EXPECT_EQ(ud->getIntegerForKey("Level_1999"), 1999);  // memory still has the new values

    // The failed attempt must not count as saved, or this flush would see unchanged contents and
    // skip the write.
    ASSERT_TRUE(ud->flush());  // and the next flush goes through
    EXPECT_EQ(relaunch()->getIntegerForKey("Level_1999"), 1999);
}

TEST_F(UserDefaultTest, CorruptFileIsMovedAsideAndStoreStartsEmpty) {
    // None of these texts holds a usable key, so each one leads to an empty store. The number
    // 4294967296 is 2 to the power of 32, too large for a 32-bit int, and must not wrap round to
    // 0.
    const char* corrupt[] = {
        "{\"isMusicOn\": tru",             // cut off mid-write
        "",                                // empty
        "[1, 2, 3]",                       // not an object
        "{\"isMusicOn\": null}",           // no such type
        "{\"Level\": [1]}",                //
        "{\"AdScaleRatio\": {\"x\": 1}}",  //
        "{\"big\": 4294967296}",           // does not fit an int
        "{\"huge\": 1e300}",               // does not fit a float
        "\xff\xfe{}",                      // not UTF-8 JSON
    };
    for (const char* text : corrupt) {
        SCOPED_TRACE(text);
        // Without this the next damaged file would find the name taken and go to a numbered one.
        fs::remove(settingsPath() + ".corrupt");
        Log::clear();
        writeSettings(text);

        UserDefault* ud = relaunch();
        EXPECT_TRUE(ud->entries().empty());
        EXPECT_FALSE(ud->getBoolForKey("isMusicOn"));
        // Exactly one warning per damaged file, naming both the old and the new path.
        EXPECT_EQ(Log::problemCount(), 1);
        ASSERT_EQ(Log::entries().size(), 1u);
        const std::string& line = Log::entries()[0].line;
        EXPECT_NE(line.find(settingsPath()), std::string::npos) << line;
        EXPECT_NE(line.find(settingsPath() + ".corrupt"), std::string::npos) << line;
        // The damaged file was renamed away and nothing was written in its place, as there was
        // nothing to keep.
        EXPECT_FALSE(fs::exists(settingsPath()));
        EXPECT_EQ(read(settingsPath() + ".corrupt"), text);  // kept byte for byte
    }
}

TEST_F(UserDefaultTest, LaterCorruptFilesNeverOverwriteEarlierOnes) {
    writeSettings("first {");
    // The read makes sure the file has been loaded and moved aside before the next text is written
    // to the same path.
    relaunch()->getBoolForKey("x");
    writeSettings("second {");
    relaunch()->getBoolForKey("x");
    writeSettings("third {");
    UserDefault* ud = relaunch();
    ud->setBoolForKey("isMusicOn", true);
    ASSERT_TRUE(ud->flush());

    // The first keeps the plain name; later ones count from 2.
    EXPECT_EQ(read(settingsPath() + ".corrupt"), "first {");
    EXPECT_EQ(read(settingsPath() + ".corrupt-2"), "second {");
    EXPECT_EQ(read(settingsPath() + ".corrupt-3"), "third {");
    EXPECT_TRUE(relaunch()->getBoolForKey("isMusicOn"));
    // One for each damaged file. The log is not cleared in between, so this also shows that the
    // final launch, reading the file just saved, adds no warning.
    EXPECT_EQ(Log::problemCount(), 3);
}

TEST_F(UserDefaultTest, BadValuesAreDroppedAndEveryGoodKeyKept) {
    // The player's choices around one value the store cannot hold.
    const std::string good =
        "\"isMusicOn\": false, \"isReviewCancle\": 1, \"isRecievedVideoAd\": 2, "
        "\"AdScaleRatio\": 0.875, \"name\": \"Pip\"";
    struct Case {
        const char* value;
        const char* named;  ///< how the warning names it
    };
    // The last two integers lie just outside what the store holds: -2147483649 is one below the
    // smallest 32-bit int.
    const Case cases[] = {
        {"null", "null"},
        {"[1]", "an array"},
        {"{\"x\": 1}", "an object"},
        {"4294967296", "an integer out of range"},
        {"-2147483649", "an integer out of range"},
        {"1e300", "a number out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        fs::remove(settingsPath() + ".corrupt");
        Log::clear();
        // The bad value comes last, after five good ones, in text that is valid JSON as a whole.
        // That is the difference from a text that cannot be parsed, where nothing is kept.
        const std::string text = "{" + good + ", \"Level_1_open\": " + c.value + "}";
        writeSettings(text);

        UserDefault* ud = relaunch();
        // The default is the opposite of the stored value, so false can only have come from the
        // file.
        EXPECT_FALSE(ud->getBoolForKey("isMusicOn", true));
        EXPECT_EQ(ud->getIntegerForKey("isReviewCancle"), 1);
        EXPECT_EQ(ud->getIntegerForKey("isRecievedVideoAd"), 2);
        EXPECT_EQ(ud->getFloatForKey("AdScaleRatio"), 0.875f);
        EXPECT_EQ(ud->getStringForKey("name"), "Pip");
        // The bad key is gone altogether, not replaced by a zero.
        EXPECT_FALSE(ud->hasKey("Level_1_open"));
        ASSERT_EQ(Log::entries().size(), 1u);
        const std::string& line = Log::entries()[0].line;
        EXPECT_NE(line.find("\"Level_1_open\" (" + std::string(c.named) + ")"), std::string::npos)
            << line;
        EXPECT_NE(line.find(settingsPath() + ".corrupt"), std::string::npos) << line;
        EXPECT_EQ(read(settingsPath() + ".corrupt"), text);  // the original, byte for byte

        // Saved again at once: a kill right now loses nothing, and the next launch is quiet.
        Log::clear();
        const auto kept = ud->entries();
        // No flush was called, so equal entries after a relaunch prove that the load itself saved
        // the cleaned settings.
        EXPECT_EQ(relaunch()->entries(), kept);
        EXPECT_EQ(Log::problemCount(), 0);
    }

    // Several bad values: all named in the one warning.
    Log::clear();
    writeSettings("{\"a\": null, \"b\": [], \"isSoundOn\": true}");
    EXPECT_TRUE(relaunch()->getBoolForKey("isSoundOn"));
    ASSERT_EQ(Log::entries().size(), 1u);
    EXPECT_NE(Log::entries()[0].line.find("\"a\" (null), \"b\" (an array)"), std::string::npos)
        << Log::entries()[0].line;
}

TEST_F(UserDefaultTest, AFlushOfUnchangedBytesTouchesNoFile) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setBoolForKey("isMusicOn", true);
    ASSERT_TRUE(ud->flush());
    // Every save renames a fresh file into place, so an untouched file keeps its inode.
    const auto inode = [this] {
        // The inode number identifies the file itself, so it shows a replacement even when the
        // contents are the same.
        struct stat st {};
        EXPECT_EQ(::stat(settingsPath().c_str(), &st), 0);
        return st.st_ino;
    };
    const auto first = inode();

    EXPECT_TRUE(ud->flush());
    ud->setBoolForKey("isMusicOn", true);  // the same value again
    EXPECT_TRUE(ud->flush());
    // Neither the repeated flush nor setting the same value may cause a write.
    EXPECT_EQ(inode(), first);
    ud = relaunch();  // what a launch reads counts as what the file holds
    ud->setBoolForKey("isMusicOn", true);
    EXPECT_TRUE(ud->flush());
    EXPECT_EQ(inode(), first);
    EXPECT_EQ(files(), std::vector<std::string>{"UserDefault.json"});

    ud->setBoolForKey("isMusicOn", false);
    EXPECT_TRUE(ud->flush());
    // The new file is created while the old one still exists, so the two cannot share an inode
    // number.
    EXPECT_NE(inode(), first);
    EXPECT_FALSE(relaunch()->getBoolForKey("isMusicOn", true));

    // A file someone else rewrote is written again once the store changes it back.
    writeSettings("{\"isMusicOn\": true}");
    ud = relaunch();
    // The value agrees with the file but the bytes do not: the text above is on one line, the
    // store writes one key per line. The comparison is by bytes, so this flush writes.
    ud->setBoolForKey("isMusicOn", true);
    EXPECT_TRUE(ud->flush());
    EXPECT_EQ(read(settingsPath()), "{\n  \"isMusicOn\": true\n}\n");
}

TEST_F(UserDefaultTest, ASymbolicLinkAtTheSettingsFileIsNotFollowed) {
    const std::string elsewhere = dir_.file("elsewhere.json");
    // Holds false while the read below passes true as the default, so a store that followed the
    // link would give itself away.
    std::ofstream(elsewhere) << "{\"isMusicOn\": false}";
    fs::create_symlink(elsewhere, settingsPath());

    UserDefault* ud = UserDefault::getInstance();
    EXPECT_TRUE(ud->getBoolForKey("isMusicOn", true)) << "not read through the link";
    ASSERT_EQ(Log::entries().size(), 1u);
    EXPECT_NE(Log::entries()[0].line.find("symbolic link"), std::string::npos)
        << Log::entries()[0].line;
    // The link itself went aside; the next save is a plain file and the target is untouched.
    EXPECT_TRUE(fs::is_symlink(settingsPath() + ".corrupt"));
    ud->setBoolForKey("isSoundOn", true);
    ASSERT_TRUE(ud->flush());
    // The save put a regular file at the path; writing through the link would have changed the
    // target, which the next check rules out.
    EXPECT_FALSE(fs::is_symlink(settingsPath()));
    EXPECT_EQ(read(elsewhere), "{\"isMusicOn\": false}");
}

}  // namespace
}  // namespace hearth

namespace hearth {
namespace {

using hearth::testing::MemorySettingsStorage;

// Runs without the fixture, so it silences, clears and restores the log and destroys the store
// itself.
TEST(UserDefaultStorage, APlatformStorageHoldsTheSameStoreAndKeepsDamageAside) {
    Log::setEchoToStderr(false);
    Log::clear();
    UserDefault* ud = UserDefault::getInstance();

    auto storage = std::make_unique<MemorySettingsStorage>(std::string("{\"isMusicOn\": false,"));
    // Ownership moves into the store with setStorage; this plain pointer is for looking inside and
    // is valid only as long as the store keeps the storage.
    MemorySettingsStorage* memory = storage.get();
    // Set before the first read, so the store loads from here and not from a file.
    ud->setStorage(std::move(storage));
    EXPECT_TRUE(ud->getBoolForKey("isMusicOn", true)) << "a damaged text starts empty";
    // Damaged text is kept unchanged here too, in a field instead of a second file.
    EXPECT_EQ(memory->aside, "{\"isMusicOn\": false,");
    ASSERT_EQ(Log::entries().size(), 1u);
    // The warning has the same form as for files, with the storage's own names where the paths
    // would be.
    EXPECT_NE(Log::entries()[0].line.find("memory is not valid JSON; moved it to memory.aside"),
              std::string::npos)
        << Log::entries()[0].line;

    ud->setBoolForKey("isMusicOn", false);
    ASSERT_TRUE(ud->flush());
    // The layout is the same as in the settings file, so both kinds of storage hold the same text.
    EXPECT_EQ(memory->text, "{\n  \"isMusicOn\": false\n}\n");

    // Comes after the last use of the plain pointer. It also drops the replaced storage, so a
    // later test starts with a new store.
    UserDefault::destroyInstance();
    Log::clear();
    Log::setEchoToStderr(true);
}

}  // namespace
}  // namespace hearth
