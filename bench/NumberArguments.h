#pragma once

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

// Numbers from a benchmark's command line. A mistyped one stops the run with a message
// instead of measuring with a zero nobody asked for.
inline int countArgument(const char *text)
{
    char *end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno != 0 || value < 1 || value > INT_MAX) {
        std::fprintf(stderr, "not a whole number above zero: %s\n", text);
        std::exit(2);
    }
    return static_cast<int>(value);
}

inline double numberArgument(const char *text)
{
    char *end = nullptr;
    errno = 0;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || errno != 0 || !(value > 0)) {
        std::fprintf(stderr, "not a number above zero: %s\n", text);
        std::exit(2);
    }
    return value;
}
