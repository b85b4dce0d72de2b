#pragma once

#include <cstdint>
#include <ctime>

// CLOCK_MONOTONIC in nanoseconds: the one clock a parent process and the programs it
// starts can compare, so start-up times span process creation, loading and Qt set-up.
inline std::int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Nanoseconds one call of `work` takes.
template <typename Work> std::int64_t timedNs(Work work)
{
    const std::int64_t start = monotonicNs();
    work();
    return monotonicNs() - start;
}
