/// Floating-point std::to_chars and std::from_chars for the browser build: the libc++ that
/// ships with Debian's Emscripten (LLVM 14) has only the integer ones. Shortest round-trip
/// output and strict parsing, as the desktop's library gives them. Force-included into every
/// file of that build (web/WebBuild.cmake); nothing else includes it.
#pragma once

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace std {

namespace crustwick_charconv {

/// The fewest significant digits that read back as the same value.
template <typename T>
inline to_chars_result shortest(char* first, char* last, T value, int maxDigits) {
    char buf[64];
    int n = 0;
    for (int digits = 1; digits <= maxDigits; ++digits) {
        n = std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
        const T back = sizeof(T) == sizeof(float) ? static_cast<T>(std::strtof(buf, nullptr))
                                                  : static_cast<T>(std::strtod(buf, nullptr));
        if (back == value)
            break;
    }
    if (n < 0 || n > last - first)
        return {last, errc::value_too_large};
    std::memcpy(first, buf, static_cast<size_t>(n));
    return {first + n, errc()};
}

/// What from_chars accepts: an optional '-', then digits, a point, an exponent, "inf" or
/// "nan"; never leading blanks, a '+' or a hexadecimal prefix (read as just the "0").
template <typename T>
inline from_chars_result parse(const char* first, const char* last, T& value) {
    const char* p = first;
    if (p < last && *p == '-')
        ++p;
    if (p == last || !(*p == '.' || *p == 'i' || *p == 'I' || *p == 'n' || *p == 'N' ||
                       (*p >= '0' && *p <= '9')))
        return {first, errc::invalid_argument};
    char buf[128];
    size_t len = static_cast<size_t>(last - first);
    if (len >= sizeof buf)
        len = sizeof buf - 1;
    std::memcpy(buf, first, len);
    buf[len] = '\0';
    if (p + 1 < last && p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        buf[p + 1 - first] = '\0';
    char* end = nullptr;
    errno = 0;
    const T parsed = sizeof(T) == sizeof(float) ? static_cast<T>(std::strtof(buf, &end))
                                                : static_cast<T>(std::strtod(buf, &end));
    if (end == buf)
        return {first, errc::invalid_argument};
    const char* stop = first + (end - buf);
    if (errno == ERANGE)
        return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc()};
}

}  // namespace crustwick_charconv

inline to_chars_result to_chars(char* first, char* last, float value) {
    return crustwick_charconv::shortest(first, last, value, 9);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return crustwick_charconv::shortest(first, last, value, 17);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return crustwick_charconv::parse(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return crustwick_charconv::parse(first, last, value);
}

}  // namespace std
