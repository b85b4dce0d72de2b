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

// The processor time the calling thread has used, in nanoseconds: the work it did, apart
// from the time other processes on a loaded machine took from it.
inline std::int64_t threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The calling thread's processor time for one call of `work`.
template <typename Work> std::int64_t workNs(Work work)
{
    const std::int64_t start = threadCpuNs();
    work();
    return threadCpuNs() - start;
}
