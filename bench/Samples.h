#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// Values of repeated runs of one measure (durations in nanoseconds, or sizes); the
// table reports their median.
class Samples
{
public:
    // Runs `once` a few times unmeasured, to warm caches and lazily built state, then
    // `runs` times; `once` returns the duration of its run in nanoseconds.
    static Samples collect(int runs, const std::function<std::int64_t()> &once);

    void add(std::int64_t value) { m_values.push_back(value); }
    double median() const;
    double medianMs() const { return median() / 1e6; } // of values in nanoseconds

private:
    std::vector<std::int64_t> m_values;
};
