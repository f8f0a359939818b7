/// Programmer-misuse checks: a failed HEARTH_ASSERT names what was wrong and aborts.
/// Bad data from outside never goes through here; it is logged and handled.
#pragma once

namespace hearth {
[[noreturn]] void assertFailed(const char* expr, const char* message, const char* file, int line);
}  // namespace hearth

#define HEARTH_ASSERT(cond, message)                                      \
    do {                                                                  \
        if (!(cond)) {                                                    \
            ::hearth::assertFailed(#cond, (message), __FILE__, __LINE__); \
        }                                                                 \
    } while (false)
