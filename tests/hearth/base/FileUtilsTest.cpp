/*
 * Exercises file lookup, the writable path, whole-file replacement and the cleanup of leftover
 * temporaries against a real directory. The fixture gives each test its own temporary directory
 * and an empty log, and drops the FileUtils singleton afterwards, so search paths and the writable
 * path do not carry over. Tests that expect a refusal check three things together: the return
 * value, what is left on disk, and how many problems were logged.
 */
#include "hearth/base/FileUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "hearth/base/Log.h"
#include "tests/hearth/base/FileTestSupport.h"

namespace fs = std::filesystem;

namespace hearth {
namespace {

// Creates missing parent directories first, because an ofstream does not. An existing file is
// truncated, and the temporary stream closes it before the function returns.
void touch(const fs::path& p, const std::string& text = "x") {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

// Lists the direct children of a directory, hidden names included, so a leftover ".name.tmp-..."
// file makes an exact comparison fail. Sorted because directory_iterator gives no particular
// order.
std::vector<std::string> filesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These tests provoke problems on purpose, so the echo is turned off until TearDown.
        // Clearing the log lets each test compare problemCount() with an exact number.
        Log::setEchoToStderr(false);
        Log::clear();
    }
    void TearDown() override {
        FileUtils::destroyInstance();
        Log::clear();
        Log::setEchoToStderr(true);
    }
    // Built anew for each test and destroyed after TearDown, taking with it what the test left
    // inside.
    testing_support::TempDir dir_;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder) {
    const fs::path a = dir_.path() / "a", b = dir_.path() / "b";
    touch(a / "both.png");
    touch(b / "both.png");
    touch(b / "only_b.png");
    touch(b / "sub/deep.png");
    FileUtils* fu = FileUtils::getInstance();
    fu->setSearchPaths({a.string(), b.string()});

    struct Case {
        std::string name, expected;
    };
    // An empty expected string means "not found". "only_b.png" misses in a and falls through to b,
    // while the last row names a full path inside a, where no such file exists, so b's copy must
    // not be offered instead.
    const Case cases[] = {
        {"both.png", (a / "both.png").string()},
        {"only_b.png", (b / "only_b.png").string()},
        {"sub/deep.png", (b / "sub/deep.png").string()},
        {"missing.png", ""},
        {"", ""},
        {"sub", ""},  // a directory is not a file
        {(b / "only_b.png").string(), (b / "only_b.png").string()},
        {(a / "only_b.png").string(), ""},  // absolute names are not searched
    };
    for (const Case& c : cases)
        EXPECT_EQ(fu->fullPathForFilename(c.name), c.expected) << c.name;

    // b is already in the list; adding it at the front must still change the winner. "both.png"
    // resolved to a's copy just above, so an answer remembered from before the change would fail
    // the next check.
    fu->addSearchPath(b.string(), /*front=*/true);
    EXPECT_EQ(fu->fullPathForFilename("both.png"), (b / "both.png").string());
    EXPECT_TRUE(fu->isFileExist("only_b.png"));
    EXPECT_FALSE(fu->isFileExist("missing.png"));
}

TEST_F(FileUtilsTest, WritablePathIsPrivateHasTrailingSlashAndIsCreatedOnDemand) {
    FileUtils* fu = FileUtils::getInstance();
    const fs::path nested = dir_.path() / "x" / "y";
    fu->setWritablePath(nested.string());
    // Setting the path creates nothing; the getWritablePath() call below does.
    EXPECT_FALSE(fs::exists(nested));
    EXPECT_EQ(fu->getWritablePath(), nested.string() + "/");
    // Both levels were missing, so both are made on the way, and the parent must be as private as
    // the leaf.
    for (const fs::path& made : {dir_.path() / "x", nested}) {
        EXPECT_TRUE(fs::is_directory(made));
        // Masking with perms::all keeps only the rwx bits, so set-id and sticky bits cannot upset
        // the comparison. The expected mode is 0700.
        EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
    }
    EXPECT_EQ(Log::problemCount(), 0);

    // None set: a fresh private directory of its own, never a shared, predictable one.
    FileUtils::destroyInstance();
    const std::string fallback = FileUtils::getInstance()->getWritablePath();
    EXPECT_EQ(fallback.back(), '/');
    EXPECT_EQ(fs::status(fallback).permissions() & fs::perms::all, fs::perms::owner_all);
    // One instance keeps to the directory it chose; only a new instance, made below, picks
    // another.
    EXPECT_EQ(FileUtils::getInstance()->getWritablePath(), fallback);
    FileUtils::destroyInstance();
    EXPECT_NE(FileUtils::getInstance()->getWritablePath(), fallback);
    // The log is not cleared between the two instances: one problem comes from each, and the
    // repeated call on the first adds none.
    EXPECT_EQ(Log::problemCount(), 2) << "each fallback says so";
    // FileUtils was not told about dir_ for these two, so the fixture's cleanup does not cover
    // them. The call in the list returns the directory the current instance has already chosen.
    for (const std::string& dir : {fallback, FileUtils::getInstance()->getWritablePath()})
        fs::remove_all(dir);
}

TEST_F(FileUtilsTest, AtomicWriteReplacesWholeFileAndLeavesNoTemp) {
    const std::string path = dir_.file("settings.json");
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "old contents, rather long"));
    // The second text is shorter than the first, so writing over the old bytes without truncating
    // would leave a tail of the old contents and fail the comparison.
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "new"));
    std::string text;
    ASSERT_TRUE(FileUtils::readFile(path, text));
    EXPECT_EQ(text, "new");
    EXPECT_EQ(filesIn(dir_.path()), std::vector<std::string>{"settings.json"});

    // The missing parent directories are not created for the caller: the write fails and logs one
    // problem.
    EXPECT_FALSE(FileUtils::writeFileAtomically(dir_.file("no/such/dir/f"), "x"));
    EXPECT_EQ(Log::problemCount(), 1);
    EXPECT_FALSE(FileUtils::readFile(dir_.file("absent"), text));
    EXPECT_EQ(text, "new");  // untouched on failure
}

TEST_F(FileUtilsTest, FailedWriteLeavesTheOldFileWholeAndNoTemp) {
    const std::string path = dir_.file("settings.json");
    const std::string old(100, 'o');
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, old));
    {
        // 64 KiB cannot fit under 4096 bytes, while the 100-byte original does. The limit applies
        // to the whole process, so the block ends it before the checks that follow.
        testing_support::FileSizeLimit limit(4096);  // the disk fills up part-way through
        EXPECT_FALSE(
            FileUtils::writeFileAtomically(path, std::string(std::size_t{64} * 1024, 'n')));
    }
    std::string text;
    ASSERT_TRUE(FileUtils::readFile(path, text));
    EXPECT_EQ(text, old);
    // The partly written temporary must be gone too, not just kept away from the target.
    EXPECT_EQ(filesIn(dir_.path()), std::vector<std::string>{"settings.json"});
    EXPECT_EQ(Log::problemCount(), 1);
}

TEST_F(FileUtilsTest, WritesThroughAWriterThatNeedsAFileName) {
    const std::string path = dir_.file("Saved_Image.png");
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "old picture"));

    std::string handed;
    // The callback receives the name of a temporary, not the target, and its return value decides
    // whether the temporary replaces the target.
    EXPECT_TRUE(FileUtils::replaceFileAtomically(path, [&](const std::string& temp) {
        handed = temp;
        // The unnamed stream is destroyed at the end of this statement, so the text is flushed and
        // the file closed before success is reported.
        std::ofstream(temp) << "new picture";
        return true;
    }));
    // A rename replaces a file in one step only within one file system, which sharing the target's
    // directory provides for.
    EXPECT_EQ(fs::path(handed).parent_path(), dir_.path()) << "beside the target";
    std::string text;
    ASSERT_TRUE(FileUtils::readFile(path, text));
    EXPECT_EQ(text, "new picture");

    // A writer that fails part-way, even one that wrote something, changes nothing.
    EXPECT_FALSE(FileUtils::replaceFileAtomically(path, [](const std::string& temp) {
        // These bytes do reach the temporary, so the checks below show that it is discarded on
        // false rather than moved into place.
        std::ofstream(temp) << "torn";
        return false;
    }));
    ASSERT_TRUE(FileUtils::readFile(path, text));
    EXPECT_EQ(text, "new picture");
    EXPECT_EQ(filesIn(dir_.path()), std::vector<std::string>{"Saved_Image.png"});
    EXPECT_EQ(Log::problemCount(), 1);
}

TEST_F(FileUtilsTest, ASymbolicLinkAtTheTargetIsNeitherFollowedNorReplaced) {
    const std::string victim = dir_.file("elsewhere.txt");
    touch(victim, "precious");
    const std::string link = dir_.file("UserDefault.json");
    fs::create_symlink(victim, link);

    // Both entry points must refuse the link. Following it would overwrite the victim, and
    // renaming over it would turn the link into a plain file.
    EXPECT_FALSE(FileUtils::writeFileAtomically(link, "settings"));
    EXPECT_FALSE(FileUtils::replaceFileAtomically(link, [](const std::string& temp) {
        std::ofstream(temp) << "picture";
        return true;
    }));
    std::string text;
    // Read by its own name, not through the link, so this shows the victim's contents whatever
    // became of the link.
    ASSERT_TRUE(FileUtils::readFile(victim, text));
    EXPECT_EQ(text, "precious");
    EXPECT_TRUE(fs::is_symlink(link));
    // Byte order puts the capital "U" before the lower-case "e". Two names also mean that neither
    // refused write left a temporary behind.
    EXPECT_EQ(filesIn(dir_.path()),
              (std::vector<std::string>{"UserDefault.json", "elsewhere.txt"}));
    EXPECT_EQ(Log::problemCount(), 2);
    EXPECT_NE(Log::entries()[0].line.find("symbolic link"), std::string::npos);
}

TEST_F(FileUtilsTest, OnlyStaleTemporariesOfTheAtomicWritersAreRemoved) {
    // Stands in for the moment the process started: files older than this are leftovers, newer
    // ones may be in use.
    const auto start = fs::file_time_type::clock::now();
    struct Case {
        const char* name;
        bool old;  ///< written before the process started
        bool removed;
    };
    // A removable name has a leading dot, then ".tmp-" and six letters or digits at the end. "abc"
    // is too short, "abc-de" has six characters but one is a dash, and "notes.tmp-abcdef" lacks
    // the dot.
    const Case cases[] = {
        {".UserDefault.json.tmp-a1B2c3", true, true},
        {".Saved_Image.png.tmp-ZZZZZZ", true, true},
        {".Saved_Image.png.tmp-abcdef", false, false},  // another copy may be writing it now
        {"UserDefault.json", true, false},
        {"UserDefault.json.corrupt", true, false},
        {".UserDefault.json.tmp-abc", true, false},     // not the writer's pattern
        {".UserDefault.json.tmp-abc-de", true, false},  //
        {"notes.tmp-abcdef", true, false},              //
    };
    for (const Case& c : cases) {
        touch(dir_.path() / c.name);
        // Set after touch(), since writing the file would reset its time. Five minutes either side
        // of the cutoff keeps coarse file timestamps from blurring old and new.
        fs::last_write_time(dir_.path() / c.name,
                            start + (c.old ? -std::chrono::minutes(5) : std::chrono::minutes(5)));
    }
    // Only what lies directly in the directory, and never through a link.
    touch(dir_.path() / "sub" / ".UserDefault.json.tmp-a1B2c3");
    // Old enough and rightly named, so its place in a subdirectory is the only thing that spares
    // it.
    fs::last_write_time(dir_.path() / "sub" / ".UserDefault.json.tmp-a1B2c3",
                        start - std::chrono::minutes(5));
    fs::create_symlink(dir_.path() / "sub" / ".UserDefault.json.tmp-a1B2c3",
                       dir_.path() / ".link.tmp-qwerty");

    // The count matches the two rows marked as removed; the nested file and the link add nothing.
    EXPECT_EQ(FileUtils::removeStaleTemporaries(dir_.path().string(), start), 2);
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(dir_.path() / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::exists(dir_.path() / "sub" / ".UserDefault.json.tmp-a1B2c3"));
    EXPECT_TRUE(fs::is_symlink(dir_.path() / ".link.tmp-qwerty"));
    // A missing directory counts as nothing to remove, and the check below shows it logs no
    // problem.
    EXPECT_EQ(FileUtils::removeStaleTemporaries(dir_.file("absent"), start), 0);
    EXPECT_EQ(Log::problemCount(), 0);
}

}  // namespace
}  // namespace hearth
