/// An input script: timed events, one per line, parsed up front so a malformed line stops the
/// program before it starts. Times are game seconds since launch; targets are window pixels
/// (origin top left) or the centre of the topmost visible node showing an image.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hearth/math/Vec2.h"

namespace hearth {

struct ScriptTarget {
    /// Empty: `pixels` holds window pixels. Otherwise the image file to look for.
    std::string image;
    Vec2 pixels;

    bool isImage() const { return !image.empty(); }
    /// As written in a script: "X Y" or "@IMAGE".
    std::string describe() const;
};

enum class ScriptOp {
    Tap,
    Down,
    Move,
    Up,
    Drag,
    Key,
    Background,
    Foreground,
    Quit,
    Host,
    Dump,
    Screenshot,
};

struct ScriptEvent {
    double time = 0.0;  ///< game seconds
    ScriptOp op = ScriptOp::Quit;
    int line = 0;     ///< 1-based line in the script file
    int touchId = 0;  ///< tap/down/move/up/drag
    ScriptTarget target;
    ScriptTarget dragEnd;
    double duration = 0.0;                ///< drag seconds
    int keyCode = 0;                      ///< key
    std::string name;                     ///< host entry, or the file of dump/screenshot
    std::optional<std::string> argument;  ///< host argument
};

struct Script {
    std::string fileName;
    std::vector<ScriptEvent> events;

    /// Game time of the last thing the script does (a drag's end counts).
    double endTime() const;
};

struct ScriptError {
    std::string fileName;
    int line = 0;
    std::string message;
    /// "FILE:LINE: MESSAGE", the form the runner prints.
    std::string describe() const;
};

/// Tells whether a host entry name is known; unset means any name is accepted.
using HostEntryCheck = std::function<bool(const std::string&)>;

/// Parses script text. On failure returns nothing and fills `error` (first bad line only).
std::optional<Script> parseScript(const std::string& text, const std::string& fileName,
                                  ScriptError& error, const HostEntryCheck& isHostEntry = {});
/// Reads and parses a script file; an unreadable file is an error on line 0.
std::optional<Script> loadScript(const std::string& path, ScriptError& error,
                                 const HostEntryCheck& isHostEntry = {});

}  // namespace hearth
