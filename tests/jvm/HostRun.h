/// Test helper: one run of the game as a child process, by the program `crustwick` or by the
/// JVM host (the build's crustwick-jvm script, which tools/jvm.sh runs, under -Xcheck:jni), in
/// a fresh temporary directory that is its working directory, with its data directory in
/// data/. Keeps what it left: status, standard output and error, dumps.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ProcessRun.h"

namespace jvm_testing {

using nlohmann::json;

enum class Host { Desktop, Jvm };

class HostRun {
public:
    /// `javaOptions` go to the VM (system properties such as -Dcrustwick.host.*), without spaces.
    explicit HostRun(Host host, std::vector<std::string> javaOptions = {})
        : host_(host), javaOptions_(std::move(javaOptions)), run_("crustwick_jvm_") {
        std::filesystem::create_directories(dataDir());
    }

    const std::string& dir() const { return run_.dir(); }
    std::string path(const std::string& name) const { return run_.path(name); }
    std::string dataDir() const { return path("data"); }

    /// The program with `args` (after --data DIR); `env` is added to this process's
    /// environment. Returns the exit status, -1 when it did not exit normally.
    int run(std::vector<std::string> args, const std::map<std::string, std::string>& env = {}) {
        args.insert(args.begin(), {"--data", dataDir()});
        test_support::EnvChanges vars = {{"SDL_AUDIODRIVER", "dummy"}};
        if (host_ == Host::Jvm) {
            std::string options = "-Xcheck:jni";
            for (const std::string& o : javaOptions_)
                options += " " + o;
            vars["JAVA_OPTS"] = options;
        }
        for (const auto& [k, v] : env)
            vars[k] = v;
        return run_.spawn(host_ == Host::Jvm ? CRUSTWICK_JVM : CRUSTWICK_EXE, args, vars).status;
    }
    /// `run` headless with a script of the tests' (tests/jvm/scripts/) or the e2e tests'.
    int play(const std::string& script, std::vector<std::string> args = {}) {
        args.insert(args.begin(), {"--headless", "--script", script});
        return run(std::move(args));
    }

    json dump(const std::string& name) const { return run_.json(name); }
    std::string text(const std::string& name) const { return run_.text(name); }
    std::string out() const { return text("stdout.txt"); }
    std::string err() const { return text("stderr.txt"); }

private:
    Host host_;
    std::vector<std::string> javaOptions_;
    test_support::ProcessRun run_;
};

inline std::string scriptPath(const std::string& name) {
    return std::string(CRUSTWICK_JVM_SCRIPTS) + "/" + name;
}
inline std::string e2eScriptPath(const std::string& name) {
    return std::string(CRUSTWICK_E2E_SCRIPTS) + "/" + name;
}

}  // namespace jvm_testing
