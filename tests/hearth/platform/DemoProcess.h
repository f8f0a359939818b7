/// Test helper: runs the demo program as a child process (its own engine, as a player or a
/// bug report would), in a fresh temporary directory, and reads back what it wrote.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ProcessRun.h"

namespace hearth::testing {

using test_support::ProcessResult;

/// Runs `program args...` in `dir` with `env` applied ("<unset>" removes a variable).
inline ProcessResult runProcess(const test_support::ProcessRun& run, const std::string& program,
                                const std::vector<std::string>& args,
                                const std::map<std::string, std::string>& env) {
    return run.spawn(program, args, env);
}

/// A temporary working directory for one run of the demo (its current directory, so
/// relative file names in scripts land there), removed afterwards.
class DemoRun : public test_support::ProcessRun {
public:
    DemoRun() : ProcessRun("hearth_demo_") {}

    std::string dataDir() const { return path("data"); }

    void writeScript(const std::string& text, const std::string& name = "run.script") const {
        write(name, text);
    }
    /// Runs the demo with `args`, plus --data in this directory.
    ProcessResult run(std::vector<std::string> args,
                      const std::map<std::string, std::string>& env = {}) const {
        args.push_back("--data");
        args.push_back(dataDir());
        std::map<std::string, std::string> fullEnv = env;
        fullEnv.emplace("SDL_AUDIODRIVER", "dummy");
        return spawn(HEARTH_DEMO_EXE, args, fullEnv);
    }
    /// Runs headless with the script text and a final dump; returns the dump (null if none).
    nlohmann::json runScript(const std::string& script, std::vector<std::string> extra = {},
                             ProcessResult* result = nullptr) const {
        writeScript(script);
        std::vector<std::string> args = {"--headless", "--script", path("run.script"), "--dump",
                                         path("end.json")};
        args.insert(args.end(), extra.begin(), extra.end());
        ProcessResult r = run(args);
        if (result)
            *result = r;
        return readJson("end.json");
    }
    nlohmann::json readJson(const std::string& name) const { return json(name); }
    std::string readText(const std::string& name) const { return text(name); }
};

/// The first node in a dumped tree (depth first) whose image is `image`, or null.
inline const nlohmann::json* findDumpedNode(const nlohmann::json& node, const std::string& image) {
    if (node.is_null())
        return nullptr;
    if (node["image"] == image)
        return &node;
    for (const auto& child : node["children"]) {
        if (const auto* found = findDumpedNode(child, image))
            return found;
    }
    return nullptr;
}

}  // namespace hearth::testing
