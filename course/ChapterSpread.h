#pragma once

#include "AnswerRecord.h"

#include <array>

struct ParticipantResult;

// The five figures of a box plot of one chapter's percentages.
struct BoxFigures {
    int count = 0;
    double minimum = 0, lowerQuartile = 0, median = 0, upperQuartile = 0, maximum = 0;
};

// How a class's percentages spread per chapter, over those who confirmed the chapter.
// Percentages are whole numbers, so a count per value is all it takes, and participants
// can be added and taken away again.
class ChapterSpread
{
public:
    void add(const ParticipantResult &result) { apply(result, +1); }
    void remove(const ParticipantResult &result) { apply(result, -1); }

    // Quartiles interpolate linearly between neighbouring values (the way spreadsheets'
    // QUARTILE does). All zero when nobody confirmed the chapter.
    BoxFigures figures(int chapter) const;

private:
    void apply(const ParticipantResult &result, int sign);
    double valueAt(int chapter, double rank) const; // rank 0 is the smallest value

    std::array<std::array<int, 101>, TAnswerRecord::ChapterCount> m_counts{};
    std::array<int, TAnswerRecord::ChapterCount> m_totals{};
};
