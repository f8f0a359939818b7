/// End-to-end test helper: runs the real `crustwick` program headless as a child process, in
/// a fresh temporary directory (its working directory, where the scripts' dumps land) with its
/// own --data directory, and reads back the JSON dumps. Times are game seconds.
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

namespace e2e {

using nlohmann::json;

struct RunResult {
    int status = -1;  ///< exit status, or -1 if the program did not exit normally
    std::string err;  ///< everything it wrote to standard error
};

/// The committed script `name` under tests/e2e/scripts/.
inline std::string scriptPath(const std::string& name) {
    return std::string(CRUSTWICK_E2E_SCRIPTS) + "/" + name;
}

class GameRun {
public:
    GameRun() {
        char pattern[] = "/tmp/crustwick_e2e_XXXXXX";
        const char* made = mkdtemp(pattern);
        dir_ = made ? made : "";
    }
    ~GameRun() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    /// `crustwick --headless --script SCRIPT --dump end.json --data DIR/data extra...`. The
    /// data directory stays between runs of one GameRun, as the settings do between launches.
    RunResult play(const std::string& script, const std::vector<std::string>& extra = {}) const {
        std::vector<std::string> args = {"--headless",     "--script", scriptPath(script), "--dump",
                                         path("end.json"), "--data",   path("data")};
        args.insert(args.end(), extra.begin(), extra.end());
        return run(args);
    }

    RunResult run(const std::vector<std::string>& args) const {
        std::vector<std::string> envStrings;
        for (char** e = environ; *e; ++e) {
            if (std::string(*e).rfind("SDL_AUDIODRIVER=", 0) != 0)
                envStrings.emplace_back(*e);
        }
        envStrings.emplace_back("SDL_AUDIODRIVER=dummy");
        std::vector<char*> envp;
        for (auto& s : envStrings)
            envp.push_back(s.data());
        envp.push_back(nullptr);

        const std::string program = CRUSTWICK_EXE;
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);

        const std::string errFile = path("stderr.txt");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, dir_.c_str());
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        RunResult result;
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

    /// A dump the run wrote (null if it is missing or not JSON).
    json dump(const std::string& name) const {
        std::ifstream in(path(name));
        if (!in)
            return nullptr;
        return json::parse(in, nullptr, false);
    }
    std::string text(const std::string& name) const {
        std::ifstream in(path(name));
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

private:
    std::string dir_;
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
