/// The desktop program's command line: window or headless, input script, end time, dumps,
/// screenshots, seed, window size, log file and directories. Parsed once by the runner.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hearth {

struct RunOptions {
    bool headless = false;
    std::string scriptFile;
    std::optional<double> until;  ///< game seconds; default: the end of the script
    std::string dumpFile;         ///< a dump at the end
    std::string screenshotFile;   ///< a PNG of the last frame
    std::optional<std::uint64_t> seed;
    int windowWidth = 1024;
    int windowHeight = 768;
    std::string logFile;
    std::string assetsDir;
    std::string dataDir;
    bool fullscreen = false;
    /// "opengl" or "software": the window's draw path; empty: chosen for the machine.
    std::string renderer;
    /// One line of timings per frame goes here (see FrameStats).
    std::string statsFile;
    bool help = false;
    bool version = false;
    /// Every --host KEY=VALUE, in order; the program checks them (Runner::setOptionsHook).
    std::vector<std::string> hostOptions;
};

/// Parses argv[1...] (`--flag value` or `--flag=value`). False with `error` on an unknown flag
/// or a bad value.
bool parseCommandLine(const std::vector<std::string>& args, RunOptions& options,
                      std::string& error);

/// "usage: PROGRAM [--headless] ..." in one line.
std::string usageLine(const std::string& program);
/// The usage line followed by one line per flag.
std::string helpText(const std::string& program);

}  // namespace hearth
