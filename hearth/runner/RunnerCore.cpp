/*
 * Turns the command line into options and an early exit status, and keeps the table of named
 * functions that scripts can call. Errors go to standard error under the program's name, while
 * help and version text goes to standard output.
 */
#include "hearth/runner/RunnerCore.h"

#include <cstdio>

#include "hearth/base/Log.h"

namespace hearth {

void RunnerCore::registerHostEntry(const std::string& name, HostEntry entry) {
    // Registering a name again replaces its earlier function.
    hostEntries_[name] = std::move(entry);
}

bool RunnerCore::callHostEntry(const std::string& name, const std::string& argument) const {
    auto it = hostEntries_.find(name);
    if (it == hostEntries_.end()) {
        Log::write(LogLevel::Error, "script: no host entry " + name);
        return false;
    }
    it->second(argument);
    return true;
}

std::optional<int> RunnerCore::parseArguments(const std::vector<std::string>& args) {
    // Starts from defaults, so nothing carries over from an earlier parse.
    options_ = RunOptions{};
    std::string error;
    if (!parseCommandLine(args, options_, error)) {
        std::fprintf(stderr, "%s: %s\n%s\n", config_.programName.c_str(), error.c_str(),
                     usageLine(config_.programName).c_str());
        return kRunUsage;
    }
    // Help and version are answered before the hook runs, so they work even with --host options
    // the program would refuse. Help wins when both are given.
    if (options_.help) {
        std::fputs(helpText(config_.programName).c_str(), stdout);
        return kRunOk;
    }
    if (options_.version) {
        std::printf("%s %s\n", config_.programName.c_str(), config_.version.c_str());
        return kRunOk;
    }
    bool accepted = true;
    if (optionsHook_) {
        accepted = optionsHook_(options_, error);
    } else if (!options_.hostOptions.empty()) {
        accepted = false;
        error = "this program takes no --host options";
    }
    if (!accepted) {
        std::fprintf(stderr, "%s: %s\n%s\n", config_.programName.c_str(), error.c_str(),
                     usageLine(config_.programName).c_str());
        return kRunUsage;
    }
    // Empty means "go on"; kRunOk would mean "stop, successfully".
    return std::nullopt;
}

void RunnerCore::fail(const std::string& message) const {
    std::fprintf(stderr, "%s: %s\n", config_.programName.c_str(), message.c_str());
}

}  // namespace hearth
