/// Test helper: one run of the game as a child process, by the program `crustwick` or by the
/// JVM host (the build's crustwick-jvm script, which tools/jvm.sh runs, under -Xcheck:jni), in
/// a fresh temporary directory that is its working directory, with its data directory in
/// data/. Keeps what it left: status, standard output and error, dumps.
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

namespace jvm_testing {

using nlohmann::json;

enum class Host { Desktop, Jvm };

class HostRun {
public:
    /// `javaOptions` go to the VM (system properties such as -Dcrustwick.host.*), without spaces.
    explicit HostRun(Host host, std::vector<std::string> javaOptions = {})
        : host_(host), javaOptions_(std::move(javaOptions)) {
        char pattern[] = "/tmp/crustwick_jvm_XXXXXX";
        const char* made = mkdtemp(pattern);
        dir_ = made ? made : "";
        std::filesystem::create_directories(dataDir());
    }
    ~HostRun() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    HostRun(const HostRun&) = delete;
    HostRun& operator=(const HostRun&) = delete;

    const std::string& dir() const { return dir_; }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    std::string dataDir() const { return path("data"); }

    /// The program with `args` (after --data DIR); `env` is added to this process's
    /// environment. Returns the exit status, -1 when it did not exit normally.
    int run(const std::vector<std::string>& args,
            const std::map<std::string, std::string>& env = {}) {
        std::vector<std::string> argv = {host_ == Host::Jvm ? CRUSTWICK_JVM : CRUSTWICK_EXE,
                                         "--data", dataDir()};
        argv.insert(argv.end(), args.begin(), args.end());

        std::map<std::string, std::string> vars = {{"SDL_AUDIODRIVER", "dummy"}};
        if (host_ == Host::Jvm) {
            std::string options = "-Xcheck:jni";
            for (const std::string& o : javaOptions_)
                options += " " + o;
            vars["JAVA_OPTS"] = options;
        }
        for (const auto& [k, v] : env)
            vars[k] = v;
        std::vector<std::string> envStrings;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (vars.count(entry.substr(0, entry.find('='))) == 0)
                envStrings.push_back(entry);
        }
        for (const auto& [k, v] : vars)
            envStrings.push_back(k + "=" + v);

        std::vector<char*> cargv, cenv;
        for (auto& a : argv)
            cargv.push_back(a.data());
        cargv.push_back(nullptr);
        for (auto& e : envStrings)
            cenv.push_back(e.data());
        cenv.push_back(nullptr);

        const std::string out = path("stdout.txt"), err = path("stderr.txt");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, dir_.c_str());
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        int status = -1;
        pid_t pid = 0;
        if (posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data()) == 0) {
            int wstatus = 0;
            waitpid(pid, &wstatus, 0);
            if (WIFEXITED(wstatus))
                status = WEXITSTATUS(wstatus);
        }
        posix_spawn_file_actions_destroy(&actions);
        return status;
    }
    /// `run` headless with a script of the tests' (tests/jvm/scripts/) or the e2e tests'.
    int play(const std::string& script, std::vector<std::string> args = {}) {
        args.insert(args.begin(), {"--headless", "--script", script});
        return run(args);
    }

    json dump(const std::string& name) const {
        std::ifstream in(path(name));
        return in ? json::parse(in, nullptr, false) : json();
    }
    std::string text(const std::string& name) const {
        std::ifstream in(path(name));
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string out() const { return text("stdout.txt"); }
    std::string err() const { return text("stderr.txt"); }

private:
    Host host_;
    std::vector<std::string> javaOptions_;
    std::string dir_;
};

inline std::string scriptPath(const std::string& name) {
    return std::string(CRUSTWICK_JVM_SCRIPTS) + "/" + name;
}
inline std::string e2eScriptPath(const std::string& name) {
    return std::string(CRUSTWICK_E2E_SCRIPTS) + "/" + name;
}

}  // namespace jvm_testing
