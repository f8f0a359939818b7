/// The debug log: printf-style lines stamped with game time, written to stderr (and an
/// optional file) and kept in memory for dumps and tests. Warnings are marked so a smoke run
/// can fail on them. Process-wide, main thread.
#pragma once

#include <cstdarg>
#include <functional>
#include <string>
#include <vector>

namespace hearth {

enum class LogLevel { Debug, Info, Warning, Error };

/// Android-style priorities for the one log call that takes a priority and a tag.
enum LogPriority {
    LOG_PRIORITY_VERBOSE = 2,
    LOG_PRIORITY_DEBUG = 3,
    LOG_PRIORITY_INFO = 4,
    LOG_PRIORITY_WARN = 5,
    LOG_PRIORITY_ERROR = 6
};

struct LogEntry {
    double time = 0.0;  ///< game seconds
    LogLevel level = LogLevel::Debug;
    std::string line;
};

/// A plain debug line, as the game writes it.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// A line with an Android-style priority and tag ("D/main: ...").
void logPrint(int priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
/// A problem with outside data that the engine has recovered from.
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));

namespace Log {
void write(LogLevel level, const std::string& line);
const std::vector<LogEntry>& entries();
void clear();
/// Also append every line to `path` (empty stops it). False if the file cannot be opened.
bool setFile(const std::string& path);
void setEchoToStderr(bool on);
/// Number of warnings and errors since the last clear().
int problemCount();
}  // namespace Log

}  // namespace hearth
