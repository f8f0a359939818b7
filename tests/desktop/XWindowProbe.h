/// Test helper: what an X server knows of a program's top-level window (title, class, icon
/// size), read with Xlib. Kept apart from the tests because Xlib's macros (None, Bool) clash
/// with GoogleTest's names.
#pragma once

#include <optional>
#include <string>

namespace desktop_testing {

struct XWindowFacts {
    std::string name;         ///< WM_NAME
    std::string instance;     ///< WM_CLASS, first part
    std::string windowClass;  ///< WM_CLASS, second part
    long iconWidth = 0;       ///< _NET_WM_ICON's first picture
    long iconHeight = 0;
};

/// Waits up to `seconds` for a top-level window of class `windowClass` with an icon on
/// `display`; nothing if none shows up in time (or the display cannot be opened).
std::optional<XWindowFacts> waitForXWindow(const std::string& display,
                                           const std::string& windowClass, double seconds);

}  // namespace desktop_testing
