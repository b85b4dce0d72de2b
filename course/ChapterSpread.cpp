#include "ChapterSpread.h"

#include "ParticipantResult.h"

#include <cmath>

void ChapterSpread::apply(const ParticipantResult &result, int sign)
{
    for (int chapter = 1; chapter <= TAnswerRecord::ChapterCount; ++chapter) {
        if (!result.isConfirmed(chapter))
            continue;
        m_counts[std::size_t(chapter - 1)][std::size_t(result.chapterPercent(chapter))] += sign;
        m_totals[std::size_t(chapter - 1)] += sign;
    }
}

double ChapterSpread::valueAt(int chapter, double rank) const
{
    const auto &counts = m_counts[std::size_t(chapter - 1)];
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
    return low + fraction * (valueOfIndex(below + 1) - low);
}

BoxFigures ChapterSpread::figures(int chapter) const
{
    BoxFigures box;
    box.count = m_totals[std::size_t(chapter - 1)];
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
