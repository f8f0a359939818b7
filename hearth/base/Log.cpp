/*
 * Formats log lines and passes them all through Log::write(), which stamps them with game time,
 * keeps them in memory, and copies them to stderr and an optional file. The printf-style functions
 * differ only in the level and prefix they add. Everything shares one process-wide LogState with
 * no locking.
 */
#include "hearth/base/Log.h"

#include <cstdio>

#include "hearth/base/GameClock.h"

namespace hearth {
namespace {

// A long session must stay bounded; the oldest lines go first.
constexpr std::size_t kMaxEntries = 100000;

struct LogState {
    std::vector<LogEntry> entries;
    int problems = 0;
    bool echo = true;
    std::FILE* file = nullptr;

    ~LogState() {
        if (file)
            std::fclose(file);
    }
};

LogState& state() {
    // Built on first use, so logging also works from the constructors of other static objects.
    static LogState s;
    return s;
}

std::string vformat(const char* format, va_list args) {
    va_list copy;
    // The first vsnprintf() only measures and uses up its argument list, so it gets a copy and the
    // second pass gets the original. For "abc" it returns 3; 4 bytes are allocated for the
    // terminator and then cut back to 3.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0)
        return {};
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

char priorityLetter(int priority) {
    switch (priority) {
        case LOG_PRIORITY_VERBOSE:
            return 'V';
        case LOG_PRIORITY_DEBUG:
            return 'D';
        case LOG_PRIORITY_INFO:
            return 'I';
        case LOG_PRIORITY_WARN:
            return 'W';
        case LOG_PRIORITY_ERROR:
            return 'E';
        default:
            return priority > LOG_PRIORITY_ERROR ? 'F' : 'D';  // Android's fatal is 7
    }
}

// Levels above error also become Error; verbose, debug and unlisted lower numbers become Debug.
LogLevel priorityLevel(int priority) {
    if (priority >= LOG_PRIORITY_ERROR)
        return LogLevel::Error;
    if (priority == LOG_PRIORITY_WARN)
        return LogLevel::Warning;
    if (priority == LOG_PRIORITY_INFO)
        return LogLevel::Info;
    return LogLevel::Debug;
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = vformat(format, args);
    va_end(args);
    Log::write(LogLevel::Debug, line);
}

void logPrint(int priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    // A warning with tag "Audio" and text "n=3" becomes "W/Audio: n=3". A null tag leaves that
    // part empty.
    std::string line;
    line += priorityLetter(priority);
    line += '/';
    line += tag ? tag : "";
    line += ": ";
    line += text;
    Log::write(priorityLevel(priority), line);
}

void logWarning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    Log::write(LogLevel::Warning, "warning: " + text);
}

namespace Log {

void write(LogLevel level, const std::string& line) {
    LogState& s = state();
    const double t = GameClock::now();
    // The count is separate from the entries, so problems whose lines have been trimmed still
    // count until clear().
    if (level == LogLevel::Warning || level == LogLevel::Error)
        ++s.problems;
    if (s.entries.size() >= kMaxEntries) {
        // Trim a tenth at once so trimming stays rare (amortised O(1) per line).
        const std::size_t cut = kMaxEntries / 10;
        // At 100000 entries the oldest 10000 go, and the new line becomes number 90001. Trimming
        // and appending can both invalidate iterators into entries().
        s.entries.erase(s.entries.begin(), s.entries.begin() + static_cast<std::ptrdiff_t>(cut));
    }
    s.entries.push_back(LogEntry{t, level, line});
    if (s.echo)
        std::fprintf(stderr, "[%10.3f] %s\n", t, line.c_str());
    if (s.file) {
        std::fprintf(s.file, "[%10.3f] %s\n", t, line.c_str());
        // Flushing each line keeps it in the file even if the process aborts right after.
        std::fflush(s.file);
    }
}

const std::vector<LogEntry>& entries() {
    return state().entries;
}

void clear() {
    LogState& s = state();
    s.entries.clear();
    s.problems = 0;
}

bool setFile(const std::string& path) {
    LogState& s = state();
    // The old file is closed first, so if the new one cannot be opened, file logging stays off. An
    // empty path turns it off on purpose and counts as success.
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    if (path.empty())
        return true;
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void setEchoToStderr(bool on) {
    state().echo = on;
}

int problemCount() {
    return state().problems;
}

}  // namespace Log
}  // namespace hearth
