/*
 * Turns a histogram of whole percentages, one row per chapter plus one for AllChapters, into
 * ranks, moments and bins. apply() is the one place that changes the counts; the figures are
 * worked out from them on each call, so the order of adding participants does not matter. A result
 * must be removed with the same percentages it was added with, or the counts no longer match the
 * class.
 */
#include "ChapterSpread.h"

#include "ParticipantResult.h"

#include <algorithm>
#include <cmath>

void ChapterSpread::apply(const ParticipantResult &result, int sign)
{
    for (int chapter = AllChapters; chapter <= TAnswerRecord::ChapterCount; ++chapter) {
        if (!result.countsIn(chapter))
            continue;
        m_counts[std::size_t(chapter)][std::size_t(result.percentIn(chapter))] += sign;
        m_totals[std::size_t(chapter)] += sign;
    }
}

double ChapterSpread::valueAt(int chapter, double rank) const
{
    const auto &counts = m_counts[std::size_t(chapter)];
    // Walks the running count: with 40 once and 60 twice, index 0 gives 40, indexes 1 and 2 give
    // 60.
    const auto valueOfIndex = [&counts](int index) {
        int seen = 0;
        for (int value = 0; value <= 100; ++value) {
            seen += counts[std::size_t(value)];
            if (seen > index)
                return double(value);
        }
        return 100.0;
    };
    const int below = int(std::floor(rank));
    const double fraction = rank - below;
    const double low = valueOfIndex(below);
    if (fraction == 0)
        return low;
    // For 40, 50, 70, 80 the median's rank is 1.5: 50 + 0.5 × (70 − 50) = 60.
    return low + fraction * (valueOfIndex(below + 1) - low);
}

BoxFigures ChapterSpread::figures(int chapter) const
{
    BoxFigures box;
    box.count = m_totals[std::size_t(chapter)];
    if (box.count == 0)
        return box;
    const double last = box.count - 1;
    box.minimum = valueAt(chapter, 0);
    box.lowerQuartile = valueAt(chapter, last * 0.25);
    box.median = valueAt(chapter, last * 0.5);
    box.upperQuartile = valueAt(chapter, last * 0.75);
    box.maximum = valueAt(chapter, last);
    return box;
}

std::optional<double> ChapterSpread::mean(int chapter) const
{
    const std::int64_t n = m_totals[std::size_t(chapter)];
    if (n == 0)
        return std::nullopt;
    std::int64_t sum = 0;
    for (int value = 0; value <= 100; ++value)
        sum += std::int64_t(value) * m_counts[std::size_t(chapter)][std::size_t(value)];
    return double(sum) / double(n);
}

std::optional<double> ChapterSpread::standardDeviation(int chapter) const
{
    const std::int64_t n = m_totals[std::size_t(chapter)];
    if (n < 2)
        return std::nullopt;
    // For 40 and 60: sum 100, squares 5200, so (2 × 5200 − 100²) ÷ (2 × 1) = 200, and the root is
    // about 14.14.
    std::int64_t sum = 0;
    std::int64_t squares = 0;
    for (std::int64_t value = 0; value <= 100; ++value) {
        const std::int64_t count = m_counts[std::size_t(chapter)][std::size_t(value)];
        sum += value * count;
        squares += value * value * count;
    }
    // Exact in integers up to the one division: n (n - 1) times the sample variance.
    return std::sqrt(double(n * squares - sum * sum) / double(n * (n - 1)));
}

std::array<int, ChapterSpread::BinCount> ChapterSpread::bins(int chapter) const
{
    // 100 ÷ 10 would be bin 10, past the end, hence the cap at the last bin.
    std::array<int, BinCount> bins{};
    for (int value = 0; value <= 100; ++value)
        bins[std::size_t(std::min(value / 10, BinCount - 1))] += m_counts[std::size_t(chapter)][std::size_t(value)];
    return bins;
}
