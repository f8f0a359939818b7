/*
 * Checks file lookup and file writing on real files in a temporary directory. The fixture gives
 * each test its own directory, empties the log so that problemCount() covers that test alone, and
 * destroys the FileUtils instance afterwards so that its paths don't carry over. Lookup tests lay
 * out files with touch(); write tests read the file back and use filesIn() to see that nothing
 * else was left behind.
 */
#include "hearth/base/FileUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "hearth/base/Log.h"
#include "tests/hearth/base/FileTestSupport.h"

namespace fs = std::filesystem;

namespace hearth {
namespace {

// Creates missing parent directories first, so nested names work directly. The temporary stream
// closes at the end of its statement, so the text is in the file on return.
void touch(const fs::path& p, const std::string& text = "x") {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

std::vector<std::string> filesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename());
    // directory_iterator promises no order, so the names are sorted to make comparisons stable.
    std::sort(names.begin(), names.end());
    return names;
}

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEchoToStderr(false);
        Log::clear();
    }
    void TearDown() override {
        FileUtils::destroyInstance();
        Log::clear();
        Log::setEchoToStderr(true);
    }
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

    // b is already in the list, but now comes before a, so both.png resolves to b's copy instead
    // of a's.
    fu->addSearchPath(b.string(), /*front=*/true);
    EXPECT_EQ(fu->fullPathForFilename("both.png"), (b / "both.png").string());
    EXPECT_TRUE(fu->isFileExist("only_b.png"));
    EXPECT_FALSE(fu->isFileExist("missing.png"));
}

TEST_F(FileUtilsTest, WritablePathHasTrailingSlashAndIsCreatedOnDemand) {
    FileUtils* fu = FileUtils::getInstance();
    const std::string defaultPath = fu->getWritablePath();
    EXPECT_EQ(defaultPath, (fs::temp_directory_path() / "crustwick-data/").string());
    EXPECT_TRUE(fs::is_directory(defaultPath));

    const fs::path nested = dir_.path() / "x" / "y";
    fu->setWritablePath(nested.string());
    // Setting the path creates nothing; the directory appears with the getWritablePath() call
    // below, so this check must come first.
    EXPECT_FALSE(fs::exists(nested));
    EXPECT_EQ(fu->getWritablePath(), nested.string() + "/");
    EXPECT_TRUE(fs::is_directory(nested));
}

TEST_F(FileUtilsTest, AtomicWriteReplacesWholeFileAndLeavesNoTemp) {
    const std::string path = dir_.file("settings.json");
    // Longer than the second text, so a write in place without truncation would leave a tail and
    // fail the comparison.
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "old contents, rather long"));
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "new"));
    std::string text;
    ASSERT_TRUE(FileUtils::readFile(path, text));
    EXPECT_EQ(text, "new");
    EXPECT_EQ(filesIn(dir_.path()), std::vector<std::string>{"settings.json"});

    EXPECT_FALSE(FileUtils::writeFileAtomically(dir_.file("no/such/dir/f"), "x"));
    // Counted before the read of the absent file, so the one problem belongs to the failed write.
    EXPECT_EQ(Log::problemCount(), 1);
    EXPECT_FALSE(FileUtils::readFile(dir_.file("absent"), text));
    EXPECT_EQ(text, "new");  // untouched on failure
}

TEST_F(FileUtilsTest, FailedWriteLeavesTheOldFileWholeAndNoTemp) {
    const std::string path = dir_.file("settings.json");
    const std::string old(100, 'o');
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, old));
    {
        // The 64 KiB write passes the 4096-byte limit and fails midway, while the old 100 bytes
        // were written before it applied. The limit covers the whole process, so the block ends it
        // before the checks.
        testing_support::FileSizeLimit limit(4096);  // the disk fills up part-way through
        EXPECT_FALSE(FileUtils::writeFileAtomically(path, std::string(64 * 1024, 'n')));
    }
    std::string text;
    ASSERT_TRUE(FileUtils::readFile(path, text));
    EXPECT_EQ(text, old);
    EXPECT_EQ(filesIn(dir_.path()), std::vector<std::string>{"settings.json"});
    EXPECT_EQ(Log::problemCount(), 1);
}

}  // namespace
}  // namespace hearth
