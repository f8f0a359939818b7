/// End-to-end test helper: runs the real `crustwick` program headless as a child process, in
/// a fresh temporary directory (its working directory, where the scripts' dumps land) with its
/// own --data directory, and reads back the JSON dumps. Times are game seconds.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ProcessRun.h"

namespace e2e {

using nlohmann::json;
using RunResult = test_support::ProcessResult;

/// The committed script `name` under tests/e2e/scripts/.
inline std::string scriptPath(const std::string& name) {
    return std::string(CRUSTWICK_E2E_SCRIPTS) + "/" + name;
}

class GameRun : public test_support::ProcessRun {
public:
    GameRun() : ProcessRun("crustwick_e2e_") {}

    /// `crustwick --headless --script SCRIPT --dump end.json --data DIR/data extra...`. The
    /// data directory stays between runs of one GameRun, as the settings do between launches.
    RunResult play(const std::string& script, const std::vector<std::string>& extra = {}) const {
        std::vector<std::string> args = {"--headless",     "--script", scriptPath(script), "--dump",
                                         path("end.json"), "--data",   path("data")};
        args.insert(args.end(), extra.begin(), extra.end());
        return run(args);
    }
    RunResult run(const std::vector<std::string>& args) const {
        return spawn(CRUSTWICK_EXE, args, {{"SDL_AUDIODRIVER", "dummy"}});
    }
    /// A dump the run wrote (null if it is missing or not JSON).
    nlohmann::json dump(const std::string& name) const { return json(name); }
};

/// Every node of a dumped tree, depth first, that shows `image`.
inline void collectNodes(const json& node, const std::string& image,
                         std::vector<const json*>& out) {
    if (node.is_null())
        return;
    if (node["image"] == image)
        out.push_back(&node);
    for (const auto& child : node["children"])
        collectNodes(child, image, out);
}
inline std::vector<const json*> nodesShowing(const json& dump, const std::string& image) {
    std::vector<const json*> out;
    collectNodes(dump["tree"], image, out);
    return out;
}
/// The one node showing `image` (null, and a test failure elsewhere, if it is not exactly one).
inline const json* nodeShowing(const json& dump, const std::string& image) {
    const auto nodes = nodesShowing(dump, image);
    return nodes.size() == 1 ? nodes.front() : nullptr;
}

/// The effects played, as file names in order.
inline std::vector<std::string> effectFiles(const json& dump) {
    std::vector<std::string> files;
    for (const auto& e : dump["audio"]["effects"])
        files.push_back(e["file"]);
    return files;
}

/// The host methods looked up, in order, as "method found".
inline std::vector<std::string> hostCalls(const json& dump) {
    std::vector<std::string> calls;
    for (const auto& c : dump["host_calls"])
        calls.push_back(c["method"].get<std::string>() + (c["found"] ? " found" : " missing"));
    return calls;
}

inline std::vector<std::string> logLines(const json& dump) {
    std::vector<std::string> lines;
    for (const auto& l : dump["log"])
        lines.push_back(l["line"]);
    return lines;
}

}  // namespace e2e
