/// Test helper: one run of the program `crustwick` as a child process, headless, in a fresh
/// temporary directory (its working directory, with the data directory inside), and what it
/// left behind: status, standard error, dumps and files.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ProcessRun.h"

namespace desktop_testing {

class CrustwickRun : public test_support::ProcessRun {
public:
    CrustwickRun() : ProcessRun("crustwick_run_") {
        std::filesystem::create_directories(dataDir());
    }

    std::string dataDir() const { return path("data"); }
    /// Runs another copy of the program (e.g. one laid out as installed).
    void setProgram(const std::string& program) { program_ = program; }

    /// Runs `crustwick --headless --data DIR --dump end.json args...`; returns the exit status
    /// (-1 if it did not exit normally). Standard error goes to stderr.txt.
    int run(const std::vector<std::string>& args) const {
        std::vector<std::string> all = {"--headless", "--data", dataDir(), "--dump",
                                        path("end.json")};
        all.insert(all.end(), args.begin(), args.end());
        return spawn(program_, all).status;
    }
    /// The same in a window: no --headless, and `env` applied to the environment.
    int runInWindow(const std::vector<std::string>& args,
                    const test_support::EnvChanges& env) const {
        std::vector<std::string> all = {"--data", dataDir(), "--dump", path("end.json")};
        all.insert(all.end(), args.begin(), args.end());
        return spawn(program_, all, env).status;
    }
    /// Runs a script (text) with the extra arguments.
    int runScript(const std::string& script, std::vector<std::string> args = {}) const {
        write("run.script", script);
        args.insert(args.begin(), {"--script", path("run.script")});
        return run(args);
    }

    nlohmann::json dump(const std::string& name = "end.json") const {
        const nlohmann::json d = json(name);
        return d.is_null() ? nlohmann::json() : d;
    }
    std::string err() const { return text("stderr.txt"); }

private:
    std::string program_ = CRUSTWICK_EXE;
};

/// The host calls of a dump made to `method`, in order.
inline std::vector<nlohmann::json> hostCalls(const nlohmann::json& dump,
                                             const std::string& method) {
    std::vector<nlohmann::json> out;
    for (const auto& c : dump["host_calls"]) {
        if (c["method"] == method)
            out.push_back(c);
    }
    return out;
}

/// Every log line of a dump containing `text`.
inline std::vector<std::string> logLines(const nlohmann::json& dump, const std::string& text) {
    std::vector<std::string> out;
    for (const auto& l : dump["log"]) {
        const std::string line = l["line"];
        if (line.find(text) != std::string::npos)
            out.push_back(line);
    }
    return out;
}

}  // namespace desktop_testing
