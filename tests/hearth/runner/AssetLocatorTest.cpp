#include "hearth/runner/AssetLocator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace hearth {
namespace {

namespace fs = std::filesystem;

/// A scratch tree laid out like an unpacked package: the program's folder is usr/games.
class AssetLocatorTest : public ::testing::Test {
protected:
    AssetLocatorTest() {
        char pattern[] = "/tmp/asset_locator_XXXXXX";
        root = mkdtemp(pattern);
        exeDir = root + "/usr/games/";
        fs::create_directories(exeDir);
    }
    ~AssetLocatorTest() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    /// A folder under the root, with a MANIFEST in it when `marked`.
    std::string folder(const std::string& relative, bool marked) const {
        std::string dir = root + "/" + relative;
        fs::create_directories(dir);
        if (marked)
            std::ofstream(dir + "/MANIFEST") << "a.png\t8x8\ta picture\n";
        return dir;
    }

    const std::vector<std::string> installed = {"../share/crustwick/assets", "assets"};
    std::string root, exeDir;
};

TEST_F(AssetLocatorTest, TheInstalledTreeComesFirstThenTheFolderBeside) {
    struct Case {
        const char* name;
        bool shared, sharedMarked, beside, besideMarked;
        const char* found;  // relative to the root; "" for none
    };
    const Case cases[] = {
        {"both", true, true, true, true, "usr/share/crustwick/assets"},
        {"only beside", false, false, true, true, "usr/games/assets"},
        // A folder of that name without the marker is someone else's, not the game's.
        {"installed one unmarked", true, false, true, true, "usr/games/assets"},
        {"neither marked", true, false, true, false, ""},
        {"nothing", false, false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root + "/usr/share");
        fs::remove_all(exeDir + "assets");
        if (c.shared)
            folder("usr/share/crustwick/assets", c.sharedMarked);
        if (c.beside)
            folder("usr/games/assets", c.besideMarked);

        const AssetSearch s = locateAssets(installed, exeDir, "MANIFEST");
        EXPECT_EQ(s.directory, *c.found ? root + "/" + c.found : "");
        // Looked at in order, each named as a plain path; the search stops at the first found.
        std::vector<std::string> looked = {root + "/usr/share/crustwick/assets",
                                           root + "/usr/games/assets"};
        if (s.directory == looked.front())
            looked.pop_back();
        EXPECT_EQ(s.tried, looked);
    }
}

TEST_F(AssetLocatorTest, AbsoluteCandidatesAndAnUnknownProgramFolder) {
    const std::string elsewhere = folder("elsewhere/assets", true);
    folder("usr/games/assets", true);

    // Without the program's folder only absolute candidates are tried: a relative one would
    // be taken from wherever the player happened to start the game.
    AssetSearch s = locateAssets({"assets", elsewhere + "/"}, "", "MANIFEST");
    EXPECT_EQ(s.directory, elsewhere);
    EXPECT_EQ(s.tried, std::vector<std::string>{elsewhere});

    s = locateAssets({"assets"}, "", "MANIFEST");
    EXPECT_EQ(s.directory, "");
    EXPECT_TRUE(s.tried.empty());

    // Without a marker any folder will do.
    const std::string plain = folder("plain", false);
    EXPECT_EQ(locateAssets({plain}, exeDir, "").directory, plain);
    EXPECT_EQ(locateAssets({plain}, exeDir, "MANIFEST").directory, "");
}

TEST_F(AssetLocatorTest, TheMessageNamesEveryPlaceAndTheWayOut) {
    const AssetSearch s = locateAssets(installed, exeDir, "MANIFEST");
    ASSERT_TRUE(s.directory.empty());
    const std::string message = missingAssetsMessage(s, "MANIFEST");
    EXPECT_NE(message.find(root + "/usr/share/crustwick/assets, " + root + "/usr/games/assets"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("with MANIFEST"), std::string::npos) << message;
    EXPECT_NE(message.find("--assets DIR"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;

    EXPECT_NE(missingAssetsMessage(AssetSearch{}, "").find("own folder is unknown"),
              std::string::npos);
}

}  // namespace
}  // namespace hearth
