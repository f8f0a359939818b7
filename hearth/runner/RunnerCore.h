/// What every platform's runner shares: the program's name and directories, the command line
/// and its --host hook, the named host entries scripts call, and the dump's game section.
/// One per process; main thread. The platform runner (SDL's Runner, the web one) adds the
/// frame loop.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hearth/runner/CommandLine.h"
#include "hearth/runner/Dump.h"

namespace hearth {

struct RunnerConfig {
    std::string programName = "hearth";  ///< in usage and error lines
    std::string windowTitle = "hearth";
    std::string version = "0";
    /// The per-user data directory when --data is not given:
    /// ~/.local/share/ORGANISATION/APPLICATION_NAME (or under $XDG_DATA_HOME).
    std::string organisation = "tolvane";
    std::string applicationName = "crustwick";
    /// Asset folders tried in order when --assets is not given; a relative one is taken from
    /// the executable's folder (an installed tree's "../share/NAME/assets", "assets" beside).
    std::vector<std::string> assetCandidates = {"assets"};
    /// A file a candidate folder must hold to count (e.g. "MANIFEST"); empty: any folder.
    std::string assetMarker;
    /// The window's icon, an image in the asset folder; empty: the platform's default.
    std::string windowIcon;
    /// The desktop's name for the program (window class, app id), matching its menu entry.
    std::string desktopId;
};

/// Exit statuses of a run.
enum RunStatus : int {
    kRunOk = 0,
    kRunNoDisplay = 1,  ///< also: no usable data directory; the application refused to launch
    kRunNoAssets = 1,   ///< no asset folder (the message names the places looked at)
    kRunUsage = 2,  ///< unknown flag, bad value, malformed or unreadable script, unknown host entry
    kRunNoTarget = 3,     ///< a script's @IMAGE showed on no visible node
    kRunWriteFailed = 4,  ///< a dump or screenshot could not be written
};

class RunnerCore {
public:
    using HostEntry = std::function<void(const std::string& argument)>;
    using OptionsHook = std::function<bool(const RunOptions& options, std::string& error)>;

    explicit RunnerCore(RunnerConfig config) : config_(std::move(config)) {}
    virtual ~RunnerCore() = default;
    RunnerCore(const RunnerCore&) = delete;
    RunnerCore& operator=(const RunnerCore&) = delete;

    /// Named entry points a script's `host ENTRY [ARG]` calls (the argument is "" when the
    /// line has none). Register them before the run: scripts are checked against them.
    void registerHostEntry(const std::string& name, HostEntry entry);
    bool hasHostEntry(const std::string& name) const { return hostEntries_.count(name) > 0; }
    /// Calls a registered entry; false (logged as an error) when there is none.
    bool callHostEntry(const std::string& name, const std::string& argument) const;
    /// Called once the command line is parsed, before the run starts, for the options the
    /// program reads itself (--host); false with `error` ends the run as a usage error. Without
    /// a hook, any --host is a usage error.
    void setOptionsHook(OptionsHook hook) { optionsHook_ = std::move(hook); }
    /// What the application adds to dumps under "game".
    void setGameDump(GameDumpHook hook) { gameDump_ = std::move(hook); }
    const GameDumpHook& gameDump() const { return gameDump_; }

    const RunnerConfig& config() const { return config_; }
    /// The options of the current run (valid once parseArguments() has run).
    const RunOptions& options() const { return options_; }

    /// Parses the arguments into options() and runs the options hook. Returns the status to
    /// end with right away (a usage error, or kRunOk after --help or --version, both printed),
    /// or nothing when the run should go on.
    std::optional<int> parseArguments(const std::vector<std::string>& args);
    /// "PROGRAM: MESSAGE" on standard error.
    void fail(const std::string& message) const;

private:
    RunnerConfig config_;
    RunOptions options_;
    std::map<std::string, HostEntry> hostEntries_;
    GameDumpHook gameDump_;
    OptionsHook optionsHook_;
};

}  // namespace hearth
