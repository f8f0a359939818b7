/// The desktop runner shared by the demo and the game program: parses the command line,
/// sets up directories, window or headless view, renderer and audio, launches the
/// application, plays an input script and runs frames until the end, with dumps and
/// screenshots. One per process; main thread. Times are game seconds.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hearth/platform/CommandLine.h"
#include "hearth/platform/Dump.h"

namespace hearth {

class Application;

struct RunnerConfig {
    std::string programName = "hearth";  ///< in usage and error lines
    std::string windowTitle = "hearth";
    std::string version = "0";
    /// The per-user data directory when --data is not given (SDL_GetPrefPath's two names).
    std::string organisation = "tolvane";
    std::string applicationName = "crustwick";
    /// Asset directories tried in order when --assets is not given, after "assets" next to
    /// the executable (e.g. the source tree's).
    std::vector<std::string> assetCandidates;
};

/// Exit statuses of run().
enum RunStatus : int {
    kRunOk = 0,
    kRunNoDisplay = 1,  ///< also: the application refused to launch
    kRunUsage = 2,      ///< unknown flag, bad value, malformed script, unknown host entry
    kRunNoTarget = 3,   ///< a script's @IMAGE showed on no visible node
};

class Runner {
public:
    using HostEntry = std::function<void(const std::string& argument)>;

    explicit Runner(RunnerConfig config);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    /// Named entry points a script's `host ENTRY [ARG]` calls (the argument is "" when the
    /// line has none). Register them before run(): scripts are checked against them.
    void registerHostEntry(const std::string& name, HostEntry entry);
    bool hasHostEntry(const std::string& name) const { return hostEntries_.count(name) > 0; }
    /// Called once the command line is parsed, before the run starts, for the options the
    /// program reads itself (--host); false with `error` ends the run as a usage error. Without
    /// a hook, any --host is a usage error.
    using OptionsHook = std::function<bool(const RunOptions& options, std::string& error)>;
    void setOptionsHook(OptionsHook hook) { optionsHook_ = std::move(hook); }
    /// What the application adds to dumps under "game".
    void setGameDump(GameDumpHook hook) { gameDump_ = std::move(hook); }

    /// Runs `app` as the command line says and returns the exit status (RunStatus).
    int run(const std::vector<std::string>& args, Application& app);
    int run(int argc, char** argv, Application& app);

    /// The options of the current run (valid once run() has parsed them).
    const RunOptions& options() const { return options_; }

private:
    class Session;
    RunnerConfig config_;
    RunOptions options_;
    std::map<std::string, HostEntry> hostEntries_;
    GameDumpHook gameDump_;
    OptionsHook optionsHook_;
};

}  // namespace hearth
