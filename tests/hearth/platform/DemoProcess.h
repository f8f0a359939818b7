/// Test helper: runs the demo program as a child process (its own engine, as a player or a
/// bug report would), in a fresh temporary directory, and reads back what it wrote.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace hearth::testing {

struct ProcessResult {
    int status = -1;  ///< exit status, or -1 if it did not exit normally
    std::string err;  ///< what it wrote to standard error
};

/// Runs `program args...` in `dir` with `env` added to the environment ("<unset>" removes a
/// variable); stdout is discarded.
inline ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                                const std::map<std::string, std::string>& env,
                                const std::string& dir, const std::string& errFile) {
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string key = entry.substr(0, entry.find('='));
        if (!env.count(key))
            envStrings.push_back(entry);
    }
    for (const auto& [k, v] : env) {
        if (v != "<unset>")
            envStrings.push_back(k + "=" + v);
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& s : envStrings)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    ProcessResult result;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int wstatus = 0;
        waitpid(pid, &wstatus, 0);
        if (WIFEXITED(wstatus))
            result.status = WEXITSTATUS(wstatus);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(errFile);
    std::ostringstream text;
    text << in.rdbuf();
    result.err = text.str();
    return result;
}

/// A temporary working directory for one run of the demo (its current directory, so
/// relative file names in scripts land there), removed afterwards.
class DemoRun {
public:
    DemoRun() {
        char pattern[] = "/tmp/hearth_demo_XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    ~DemoRun() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    DemoRun(const DemoRun&) = delete;
    DemoRun& operator=(const DemoRun&) = delete;

    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    std::string dataDir() const { return path("data"); }

    void writeScript(const std::string& text, const std::string& name = "run.script") const {
        std::ofstream(path(name)) << text;
    }
    /// Runs the demo with `args`, plus --data in this directory.
    ProcessResult run(std::vector<std::string> args,
                      const std::map<std::string, std::string>& env = {}) const {
        args.push_back("--data");
        args.push_back(dataDir());
        std::map<std::string, std::string> fullEnv = env;
        fullEnv.emplace("SDL_AUDIODRIVER", "dummy");
        return runProcess(HEARTH_DEMO_EXE, args, fullEnv, dir_, path("stderr.txt"));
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
    nlohmann::json readJson(const std::string& name) const {
        std::ifstream in(path(name));
        if (!in)
            return nullptr;
        return nlohmann::json::parse(in, nullptr, false);
    }
    std::string readText(const std::string& name) const {
        std::ifstream in(path(name));
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::string dir_;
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
