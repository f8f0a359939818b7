// The program as a player gets it: a copy laid out as an installed or unpacked game, away
// from the build tree, finding its assets from where it is, or saying where it looked.
#include <gtest/gtest.h>

#include <filesystem>

#include "CrustwickRun.h"

namespace {

namespace fs = std::filesystem;
using desktop_testing::CrustwickRun;
using desktop_testing::logLines;

TEST(InstalledProgram, FindsItsAssetsFromWhereItIsAndNotFromTheWorkingDirectory) {
    struct Case {
        const char* name;
        const char* program;  // relative to the tree
        const char* assets;   // where the assets are linked in, relative to the tree; "" none
    };
    const Case cases[] = {
        {"installed", "usr/games/crustwick", "usr/share/crustwick/assets"},
        {"installed in bin", "usr/bin/crustwick", "usr/share/crustwick/assets"},
        {"unpacked in one folder", "crustwick/crustwick", "crustwick/assets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrustwickRun run;
        const std::string tree = run.path("tree");
        const fs::path program = tree + "/" + c.program;
        fs::create_directories(program.parent_path());
        fs::copy_file(CRUSTWICK_EXE, program);
        const std::string assets = tree + "/" + c.assets;
        fs::create_directories(fs::path(assets).parent_path());
        fs::create_directory_symlink(CRUSTWICK_SOURCE_ASSETS, assets);
        run.setProgram(program);

        ASSERT_EQ(run.run({"--until", "3"}), 0) << run.err();
        const auto d = run.dump();
        EXPECT_EQ(d["assets"], assets + "/");
        EXPECT_EQ(d["scene"], "Main_Scrren");
        EXPECT_EQ(logLines(d, "warning"), std::vector<std::string>{});
    }
}

TEST(InstalledProgram, WithoutItsAssetsItNamesThePlacesLookedAtAndEndsWithStatus1) {
    CrustwickRun run;
    const std::string games = run.path("tree/usr/games");
    fs::create_directories(games);
    fs::copy_file(CRUSTWICK_EXE, games + "/crustwick");
    // An empty folder where the assets belong, and the real ones in the working directory,
    // where a program that looked there would find them.
    fs::create_directories(run.path("tree/usr/share/crustwick/assets"));
    fs::create_directory_symlink(CRUSTWICK_SOURCE_ASSETS, run.path("assets"));
    run.setProgram(games + "/crustwick");

    EXPECT_EQ(run.run({"--until", "3"}), 1);
    const std::string err = run.err();
    // One line says it all.
    const auto start = err.find("crustwick: cannot find the game's pictures and sounds");
    ASSERT_NE(start, std::string::npos) << err;
    const std::string line = err.substr(start, err.find('\n', start) - start);
    EXPECT_NE(line.find(run.path("tree/usr/share/crustwick/assets") + ", " + games + "/assets"),
              std::string::npos)
        << line;
    EXPECT_NE(line.find("--assets DIR"), std::string::npos) << line;
    // Not to be taken for the other status 1, a missing display.
    EXPECT_EQ(err.find("display"), std::string::npos) << err;
    // It stopped before the game started: nothing written.
    EXPECT_FALSE(fs::exists(run.path("end.json")));

    // --assets still plays it from anywhere.
    EXPECT_EQ(run.run({"--until", "3", "--assets", CRUSTWICK_SOURCE_ASSETS}), 0) << run.err();
    EXPECT_EQ(run.dump()["scene"], "Main_Scrren");
}

}  // namespace
