#include "Samples.h"

#include <algorithm>

namespace {

constexpr int WarmUpRuns = 2;

} // namespace

Samples Samples::collect(int runs, const std::function<std::int64_t()> &once)
{
    for (int i = 0; i < WarmUpRuns; ++i)
        once();
    Samples samples;
    for (int i = 0; i < runs; ++i)
        samples.add(once());
    return samples;
}

double Samples::median() const
{
    if (m_values.empty())
        return 0.0;
    std::vector<std::int64_t> sorted = m_values;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 != 0 ? double(sorted[middle])
                                  : (double(sorted[middle - 1]) + double(sorted[middle])) / 2.0;
}
