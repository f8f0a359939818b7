// The manual page keeps up with the program: every flag of --help and every --host key is
// described in it.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "hearth/runner/CommandLine.h"
#include "host/HostOptions.h"

namespace {

std::string manualPage() {
    std::ifstream in(CRUSTWICK_MANUAL);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ManualPage, DescribesEveryFlagAndEveryHostKey) {
    const std::string page = manualPage();
    ASSERT_FALSE(page.empty()) << CRUSTWICK_MANUAL;

    const std::string help = hearth::helpText("crustwick");
    const std::regex flagPattern("--[a-z-]+");
    std::set<std::string> flags;
    for (std::sregex_iterator it(help.begin(), help.end(), flagPattern), end; it != end; ++it)
        flags.insert(it->str());
    EXPECT_GT(flags.size(), 10u);
    for (const std::string& flag : flags) {
        // roff spells a dash in an option as \-; each flag opens an entry of the list.
        std::string roff;
        for (char ch : flag)
            roff += ch == '-' ? std::string("\\-") : std::string(1, ch);
        bool entry = false;
        for (const char* macro : {".B ", ".BI ", ".BR "}) {
            entry = entry ||
                    page.find(std::string(".TP\n") + macro + roff + "\n") != std::string::npos ||
                    page.find(std::string(".TP\n") + macro + roff + " ") != std::string::npos;
        }
        EXPECT_TRUE(entry) << flag << " has no entry of its own";
    }

    std::istringstream keys(hostOptionsSummary());
    for (std::string key; std::getline(keys, key, ',');) {
        key.erase(0, key.find_first_not_of(' '));
        EXPECT_NE(page.find(key + "="), std::string::npos) << "--host " << key;
    }
}

}  // namespace
