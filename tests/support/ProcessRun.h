/// Test support: one run of a program as a child process, as a player or a bug report would
/// start it, in a fresh temporary directory (its working directory) that goes away with the
/// run, and what the run left there: exit status, standard output and error, JSON dumps and
/// files.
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

namespace test_support {

struct ProcessResult {
    int status = -1;  ///< exit status, or -1 if the program did not exit normally
    std::string err;  ///< everything it wrote to standard error
};

/// Environment changes for a run: a value replaces the variable, kUnset removes it.
using EnvChanges = std::map<std::string, std::string>;
inline const std::string kUnset = "<unset>";

class ProcessRun {
public:
    /// A fresh directory /tmp/<prefix>XXXXXX.
    explicit ProcessRun(const std::string& prefix) {
        std::string pattern = "/tmp/" + prefix + "XXXXXX";
        const char* made = mkdtemp(pattern.data());
        dir_ = made != nullptr ? made : "";
    }
    ~ProcessRun() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ProcessRun(const ProcessRun&) = delete;
    ProcessRun& operator=(const ProcessRun&) = delete;

    const std::string& dir() const { return dir_; }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(path(name)) << text;
    }
    /// A JSON file the run wrote (null if it is missing; discarded if it is not JSON).
    nlohmann::json json(const std::string& name) const {
        std::ifstream in(path(name));
        if (!in)
            return nullptr;
        return nlohmann::json::parse(in, nullptr, false);
    }
    std::string text(const std::string& name) const {
        std::ifstream in(path(name));
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    /// Runs `program args...` here with `env` applied; standard output is kept in stdout.txt,
    /// standard error in stderr.txt.
    ProcessResult spawn(const std::string& program, const std::vector<std::string>& args,
                        const EnvChanges& env = {}) const {
        std::vector<std::string> envStrings;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string entry = *e;
            if (env.count(entry.substr(0, entry.find('='))) == 0)
                envStrings.push_back(entry);
        }
        for (const auto& [key, value] : env) {
            if (value != kUnset)
                envStrings.push_back(key + "=" + value);
        }
        std::vector<char*> envp;
        for (auto& s : envStrings)
            envp.push_back(s.data());
        envp.push_back(nullptr);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);

        const std::string outFile = path("stdout.txt"), errFile = path("stderr.txt");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, dir_.c_str());
        posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        ProcessResult result;
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
            int wstatus = 0;
            waitpid(pid, &wstatus, 0);
            if (WIFEXITED(wstatus))
                result.status = WEXITSTATUS(wstatus);
        }
        posix_spawn_file_actions_destroy(&actions);
        result.err = text("stderr.txt");
        return result;
    }

private:
    std::string dir_;
};

}  // namespace test_support
