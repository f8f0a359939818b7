/*
 * Reports a failed check on stderr, flushes so the message gets out, and aborts the process.
 */
#include "hearth/base/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace hearth {

void assertFailed(const char* expr, const char* message, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", file, line, message, expr);
    std::fflush(stderr);
    std::abort();
}

}  // namespace hearth
