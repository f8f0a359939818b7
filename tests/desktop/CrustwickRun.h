/// Test helper: one run of the program `crustwick` as a child process, headless, in a fresh
/// temporary directory (its working directory, with the data directory inside), and what it
/// left behind: status, standard error, dumps and files.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace desktop_testing {

class CrustwickRun {
public:
    CrustwickRun() {
        char pattern[] = "/tmp/crustwick_run_XXXXXX";
        dir_ = mkdtemp(pattern);
        std::filesystem::create_directories(dataDir());
    }
    ~CrustwickRun() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    CrustwickRun(const CrustwickRun&) = delete;
    CrustwickRun& operator=(const CrustwickRun&) = delete;

    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    std::string dataDir() const { return path("data"); }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(path(name)) << text;
    }

    /// Runs `crustwick --headless --data DIR --dump end.json args...`; returns the exit status
    /// (-1 if it did not exit normally). Standard error goes to stderr.txt.
    int run(const std::vector<std::string>& args) const {
        std::vector<std::string> all = {CRUSTWICK_EXE, "--headless", "--data",
                                        dataDir(),     "--dump",     path("end.json")};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, dir_.c_str());
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        const std::string err = path("stderr.txt");
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        pid_t pid = 0;
        int status = -1;
        if (posix_spawn(&pid, CRUSTWICK_EXE, &actions, nullptr, argv.data(), environ) == 0) {
            int wstatus = 0;
            waitpid(pid, &wstatus, 0);
            if (WIFEXITED(wstatus))
                status = WEXITSTATUS(wstatus);
        }
        posix_spawn_file_actions_destroy(&actions);
        return status;
    }
    /// Runs a script (text) with the extra arguments.
    int runScript(const std::string& script, std::vector<std::string> args = {}) const {
        write("run.script", script);
        args.insert(args.begin(), {"--script", path("run.script")});
        return run(args);
    }

    nlohmann::json dump(const std::string& name = "end.json") const {
        std::ifstream in(path(name));
        return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    }
    std::string text(const std::string& name) const {
        std::ifstream in(path(name));
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    std::string err() const { return text("stderr.txt"); }

private:
    std::string dir_;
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
