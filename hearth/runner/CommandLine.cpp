/*
 * Turns the argument list into RunOptions with one table, kFlags, behind parsing, the usage line
 * and the help text. parseCommandLine() splits an argument into name and value, checks the name
 * and the presence of a value against the table, and passes both to applyFlag(), which checks the
 * value's content and stores it. The first failure ends the parse with a message in error; options
 * then keeps what earlier arguments set.
 */
#include "hearth/runner/CommandLine.h"

#include <charconv>
#include <cmath>

namespace hearth {

namespace {

struct Flag {
    const char* name;
    const char* value;  ///< null for a switch
    const char* help;
};
// A new flag needs an entry here and a branch in applyFlag(): without the branch it would be
// accepted, listed in the help and have no effect.
constexpr Flag kFlags[] = {
    {"--headless", nullptr, "no window and no audio device; game time steps one frame at a time"},
    {"--script", "FILE", "play timed input from FILE"},
    {"--until", "SECONDS", "end a headless run at this game time (default: end of the script)"},
    {"--dump", "FILE", "write a JSON dump of the state at the end"},
    {"--screenshot", "FILE", "write a PNG of the last frame"},
    {"--seed", "N", "seed the random source (same seed and script, same run)"},
    {"--window", "WxH", "window size in pixels (default 1024x768)"},
    {"--log", "FILE", "also write the debug log to FILE"},
    {"--assets", "DIR", "read assets from DIR"},
    {"--data", "DIR", "keep settings and screenshots in DIR"},
    {"--fullscreen", nullptr, "start full screen (F11 toggles)"},
    {"--renderer", "opengl|software", "how the window draws (default: the faster one here)"},
    {"--stats", "FILE", "write one line of timings per frame to FILE"},
    {"--host", "KEY=VALUE", "set how the stand-in host behaves (repeatable; see the README)"},
    {"--help", nullptr, "show this help"},
    {"--version", nullptr, "show the version"},
};

// Succeeds when the number uses up the whole string: "12x" stops at the x and fails, as do an
// empty string, a leading space and a value too large for T.
template <typename T>
bool parseWhole(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return !s.empty() && ec == std::errc() && ptr == end;
}

// Expects a name from kFlags and, for a flag that takes one, a non-empty value. A repeated flag
// overwrites the earlier value, except --host, which appends.
bool applyFlag(const std::string& name, const std::string& value, RunOptions& o,
               std::string& error) {
    // Returns false so that a branch can set the message and leave in one statement.
    auto bad = [&](const char* what) {
        error = "bad value '" + value + "' for " + name + " (" + what + ")";
        return false;
    };
    if (name == "--headless") {
        o.headless = true;
    } else if (name == "--fullscreen") {
        o.fullscreen = true;
    } else if (name == "--help") {
        o.help = true;
    } else if (name == "--version") {
        o.version = true;
    } else if (name == "--script") {
        o.scriptFile = value;
    } else if (name == "--until") {
        // from_chars also reads "inf" and "nan"; for nan both range comparisons are false, hence
        // the isfinite test.
        double t = 0;
        // A day of game time at most: a later end never comes.
        if (!parseWhole(value, t) || !std::isfinite(t) || t < 0 || t > 24 * 60 * 60)
            return bad("seconds, 0 to 86400");
        o.until = t;
    } else if (name == "--dump") {
        o.dumpFile = value;
    } else if (name == "--screenshot") {
        o.screenshotFile = value;
    } else if (name == "--seed") {
        // An unsigned type makes from_chars refuse a minus sign.
        std::uint64_t seed = 0;
        if (!parseWhole(value, seed))
            return bad("an unsigned integer");
        o.seed = seed;
    } else if (name == "--window") {
        // "1024x768" splits at index 4 into 1024 and 768; with a second x, as in "1024x768x2", the
        // height part "768x2" fails parseWhole.
        const auto x = value.find('x');
        int w = 0, h = 0;
        if (x == std::string::npos || !parseWhole(value.substr(0, x), w) ||
            !parseWhole(value.substr(x + 1), h) || w <= 0 || h <= 0 || w > 16384 || h > 16384) {
            return bad("WIDTHxHEIGHT in pixels, e.g. 1024x768");
        }
        o.windowWidth = w;
        o.windowHeight = h;
    } else if (name == "--log") {
        o.logFile = value;
    } else if (name == "--assets") {
        o.assetsDir = value;
    } else if (name == "--data") {
        o.dataDir = value;
    } else if (name == "--renderer") {
        if (value != "opengl" && value != "software")
            return bad("opengl or software");
        o.renderer = value;
    } else if (name == "--stats") {
        o.statsFile = value;
    } else if (name == "--host") {
        // "=v" fails for want of a key, while "KEY=" passes with an empty value.
        if (value.find('=') == std::string::npos || value.front() == '=')
            return bad("KEY=VALUE");
        o.hostOptions.push_back(value);
    }
    return true;
}

}  // namespace

bool parseCommandLine(const std::vector<std::string>& args, RunOptions& options,
                      std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Cuts at the first '=', so "--host=KEY=VALUE" gives the name "--host" and the value
        // "KEY=VALUE".
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        const Flag* flag = nullptr;
        for (const Flag& f : kFlags) {
            if (name == f.name)
                flag = &f;
        }
        if (!flag) {
            error = "unknown option '" + args[i] + "'";
            return false;
        }
        std::string value;
        if (flag->value) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size()) {
                // Advancing i here keeps the loop from reading the value as a flag of its own.
                value = args[++i];
            } else {
                error = name + " needs " + flag->value;
                return false;
            }
            // Catches both "--log=" and an empty argument after "--log".
            if (value.empty()) {
                error = name + " needs " + flag->value;
                return false;
            }
        } else if (inlineValue) {
            error = name + " takes no value";
            return false;
        }
        if (!applyFlag(name, value, options, error))
            return false;
    }
    return true;
}

std::string usageLine(const std::string& program) {
    std::string line = "usage: " + program;
    for (const Flag& f : kFlags) {
        line += " [";
        line += f.name;
        if (f.value) {
            line += ' ';
            line += f.value;
        }
        line += ']';
    }
    return line;
}

std::string helpText(const std::string& program) {
    std::string text = usageLine(program) + "\n";
    for (const Flag& f : kFlags) {
        std::string left = std::string("  ") + f.name + (f.value ? std::string(" ") + f.value : "");
        // Pads to 24 columns, or by one space when the text is longer: "  --seed N" grows from 10
        // to 24, "  --renderer opengl|software" from 28 to 29.
        left.resize(std::max<std::size_t>(left.size() + 1, 24), ' ');
        text += left + f.help + "\n";
    }
    text +=
        "exit status: 0 done; 1 no display, no usable data directory, or the game did not start;\n"
        "  2 bad command line or script; 3 a script's @IMAGE showed nowhere;\n"
        "  4 a dump or screenshot could not be written\n";
    return text;
}

}  // namespace hearth
