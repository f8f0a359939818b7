/*
 * Reads a script of timed input events, one per line, into a list sorted by time. loadScript
 * fetches the text and parseScript goes through it line by line: tokenize splits a line, the first
 * two tokens give the time and the event, and parseArguments interprets the rest according to the
 * event. The helpers describe a problem in words, and parseScript adds the file and line. The
 * first bad line rejects the whole script, so a caller never gets half of one.
 */
#include "hearth/runner/Script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace hearth {

namespace {

/// The latest time a line may name: a day of game time. Later events would never come.
constexpr double kMaxSeconds = 24 * 60 * 60;

/// Splits a line into tokens: whitespace separates, double quotes group (for names with
/// spaces), and a `#` that starts a token begins a comment.
bool tokenize(const std::string& line, std::vector<std::string>& out, std::string& problem) {
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        if (i >= line.size() || line[i] == '#')
            break;
        std::string token;
        // A token runs to the next whitespace outside quotes, and quotes may open anywhere in it:
        // @"my hat.png" gives the single token @my hat.png. A # inside a token, as in a#b, is kept
        // as an ordinary character.
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
            if (line[i] == '"') {
                // The closing quote must be on the same line, and there is no escape, so a token
                // cannot contain a double quote.
                const std::size_t close = line.find('"', i + 1);
                if (close == std::string::npos) {
                    problem = "unterminated quote";
                    return false;
                }
                // Only the text between the quotes is added. An empty pair still yields a token,
                // an empty one, which later checks have to expect.
                token.append(line, i + 1, close - i - 1);
                i = close + 1;
            } else {
                token.push_back(line[i++]);
            }
        }
        out.push_back(std::move(token));
    }
    return true;
}

bool parseNumber(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    // The whole text must be used up, so "1.5s" fails, as does an empty token. The conversion
    // accepts "inf" and "nan", which is why finiteness is tested too.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool parseInt(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    // Trailing characters and values outside the range of int are refused.
    return ec == std::errc() && ptr == end;
}

struct OpName {
    const char* word;
    ScriptOp op;
};
constexpr OpName kOps[] = {
    {"tap", ScriptOp::Tap},
    {"down", ScriptOp::Down},
    {"move", ScriptOp::Move},
    {"up", ScriptOp::Up},
    {"drag", ScriptOp::Drag},
    {"key", ScriptOp::Key},
    {"background", ScriptOp::Background},
    {"foreground", ScriptOp::Foreground},
    {"quit", ScriptOp::Quit},
    {"host", ScriptOp::Host},
    {"dump", ScriptOp::Dump},
    {"screenshot", ScriptOp::Screenshot},
};

/// Consumes a target ("X Y" or "@IMAGE") from args[pos...]; false with a message otherwise.
bool takeTarget(const std::vector<std::string>& args, std::size_t& pos, ScriptTarget& target,
                std::string& problem) {
    // On success `pos` moves past what was used, one token for an image and two for a pair of
    // numbers, so calls can be chained. On failure it stays put.
    if (pos >= args.size()) {
        problem = "missing target (X Y in window pixels, or @IMAGE)";
        return false;
    }
    const std::string& first = args[pos];
    if (first[0] == '@') {
        if (first.size() == 1) {
            problem = "'@' needs an image file name";
            return false;
        }
        target.image = first.substr(1);
        ++pos;
        return true;
    }
    double x = 0, y = 0;
    if (!parseNumber(first, x)) {
        problem = "bad target '" + first + "' (X Y in window pixels, or @IMAGE)";
        return false;
    }
    if (pos + 1 >= args.size() || !parseNumber(args[pos + 1], y)) {
        problem = "target needs a Y coordinate after '" + first + "'";
        return false;
    }
    target.pixels = Vec2(static_cast<float>(x), static_cast<float>(y));
    pos += 2;
    return true;
}

/// Parses the arguments after the time and the event word.
bool parseArguments(ScriptEvent& ev, std::vector<std::string> args, std::string& problem,
                    const HostEntryCheck& isHostEntry) {
    // Only these events take an id= token. For others it is an ordinary argument: "host greet
    // id=3" passes "id=3" to the entry.
    const bool touch = ev.op == ScriptOp::Tap || ev.op == ScriptOp::Down ||
                       ev.op == ScriptOp::Move || ev.op == ScriptOp::Up || ev.op == ScriptOp::Drag;
    if (touch) {
        for (auto it = args.begin(); it != args.end(); ++it) {
            // The id may stand anywhere among the arguments and is removed before they are read by
            // position, so "tap id=1 10 20" equals "tap 10 20 id=1". Only the first is taken; a
            // second one ends up as an unexpected argument.
            if (it->rfind("id=", 0) == 0) {
                if (!parseInt(it->substr(3), ev.touchId) || ev.touchId < 0) {
                    problem = "bad touch id '" + *it + "'";
                    return false;
                }
                args.erase(it);
                // The erase invalidates the iterator, so the loop has to end here.
                break;
            }
        }
    }
    std::size_t pos = 0;
    switch (ev.op) {
        case ScriptOp::Tap:
        case ScriptOp::Down:
        case ScriptOp::Move:
        case ScriptOp::Up:
            if (!takeTarget(args, pos, ev.target, problem))
                return false;
            break;
        case ScriptOp::Drag:
            // For "drag @a.png 10 20 0.5" the first target moves pos from 0 to 1 and the second
            // from 1 to 3, which leaves args[3] as the duration.
            if (!takeTarget(args, pos, ev.target, problem))
                return false;
            if (!takeTarget(args, pos, ev.dragEnd, problem))
                return false;
            if (pos >= args.size() || !parseNumber(args[pos], ev.duration) || ev.duration < 0 ||
                ev.duration > kMaxSeconds) {
                problem = "drag needs a duration in seconds (at most 86400) after its two targets";
                return false;
            }
            ++pos;
            break;
        case ScriptOp::Key:
            if (args.empty()) {
                problem = "key needs 'back' or a key code";
                return false;
            }
            if (args[0] == "back") {
                // The word "back" is shorthand for key code 6; other keys are given by number.
                ev.keyCode = 6;
            } else if (!parseInt(args[0], ev.keyCode) || ev.keyCode < 0) {
                problem = "bad key '" + args[0] + "' (use 'back' or a key code)";
                return false;
            }
            pos = 1;
            break;
        case ScriptOp::Host:
            if (args.empty()) {
                problem = "host needs an entry name";
                return false;
            }
            ev.name = args[0];
            // An empty check accepts any name, so a script can be parsed without knowing the
            // registered entries.
            if (isHostEntry && !isHostEntry(ev.name)) {
                problem = "unknown host entry '" + ev.name + "'";
                return false;
            }
            pos = 1;
            // The argument is set only when the line has one, which keeps "none given" distinct
            // from an empty quoted one.
            if (args.size() > 1) {
                ev.argument = args[1];
                pos = 2;
            }
            break;
        case ScriptOp::Dump:
        case ScriptOp::Screenshot:
            // The second test catches a name written as an empty pair of quotes.
            if (args.empty() || args[0].empty()) {
                problem = "needs a file name";
                return false;
            }
            ev.name = args[0];
            pos = 1;
            break;
        case ScriptOp::Background:
        case ScriptOp::Foreground:
        case ScriptOp::Quit:
            break;
    }
    // Each case leaves pos after its last used argument, so leftovers are caught here for all
    // events. A new case that forgets to advance pos would have its own arguments refused.
    if (pos < args.size()) {
        problem = "unexpected '" + args[pos] + "'";
        return false;
    }
    return true;
}

}  // namespace

std::string ScriptTarget::describe() const {
    if (isImage())
        return "@" + image;
    std::ostringstream s;
    s << pixels.x << ' ' << pixels.y;
    return s.str();
}

double Script::endTime() const {
    double end = 0.0;
    for (const ScriptEvent& ev : events)
        end = std::max(end, ev.time + ev.duration);
    return end;
}

std::string ScriptError::describe() const {
    return fileName + ":" + std::to_string(line) + ": " + message;
}

std::optional<Script> parseScript(const std::string& text, const std::string& fileName,
                                  ScriptError& error, const HostEntryCheck& isHostEntry) {
    Script script;
    script.fileName = fileName;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& message) {
        // Captures the line counter by reference, so the error names the line being read when it
        // is called.
        error = ScriptError{fileName, lineNo, message};
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so reported numbers match what an editor shows.
        ++lineNo;
        // Files with CRLF line ends leave a carriage return behind, since the text is split at the
        // newline only.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> tokens;
        std::string problem;
        if (!tokenize(line, tokens, problem))
            return fail(problem);
        if (tokens.empty())
            continue;

        ScriptEvent ev;
        ev.line = lineNo;
        if (!parseNumber(tokens[0], ev.time) || ev.time < 0 || ev.time > kMaxSeconds) {
            return fail("bad time '" + tokens[0] + "' (seconds since launch, at most 86400)");
        }
        // Equal times are allowed and keep their order in the file; going back is an error, which
        // keeps the list sorted without a sort.
        if (!script.events.empty() && ev.time < script.events.back().time) {
            return fail("time " + tokens[0] + " is earlier than the line before");
        }
        if (tokens.size() < 2)
            return fail("missing event after the time");
        const OpName* found = nullptr;
        for (const OpName& o : kOps) {
            if (tokens[1] == o.word)
                found = &o;
        }
        if (!found)
            return fail("unknown event '" + tokens[1] + "'");
        ev.op = found->op;
        std::vector<std::string> args(tokens.begin() + 2, tokens.end());
        if (!parseArguments(ev, std::move(args), problem, isHostEntry)) {
            // With the caller's prefix this reads like "run.txt:4: key: bad key 'x'", followed by
            // the hint.
            return fail(std::string(found->word) + ": " + problem);
        }
        script.events.push_back(std::move(ev));
    }
    return script;
}

std::optional<Script> loadScript(const std::string& path, ScriptError& error,
                                 const HostEntryCheck& isHostEntry) {
    // A directory reads as empty and a pipe or device may never end: only plain files.
    std::error_code ec;
    // A path that does not exist passes this test and fails at the open below, which gives the
    // more fitting message.
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) {
        error = ScriptError{path, 0, "not a regular file"};
        return std::nullopt;
    }
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = ScriptError{path, 0, "cannot read the script file"};
        return std::nullopt;
    }
    std::ostringstream text;
    text << f.rdbuf();
    return parseScript(text.str(), path, error, isHostEntry);
}

}  // namespace hearth
