#pragma once

#include "AnswerRecord.h"

#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

struct ParticipantResult;

// The five figures of a box plot of one chapter's percentages.
struct BoxFigures {
    int count = 0;
    double minimum = 0, lowerQuartile = 0, median = 0, upperQuartile = 0, maximum = 0;

    friend bool operator==(const BoxFigures &, const BoxFigures &) = default;
};

// How a class's percentages spread per chapter, over those who confirmed the chapter, and
// the total percentages of those who confirmed all six (AllChapters). Percentages are whole
// numbers, so a count per value is all it takes, and participants can be added and taken
// away again.
class ChapterSpread
{
public:
    static constexpr int BinCount = 10; // of ten points each, the last with 100 in it

    void add(const ParticipantResult &result) { apply(result, +1); }
    void remove(const ParticipantResult &result) { apply(result, -1); }

    // Quartiles interpolate linearly between neighbouring values (the way spreadsheets'
    // QUARTILE does), so the median of an even count is the mean of the middle two. All
    // zero when nobody confirmed the chapter.
    BoxFigures figures(int chapter) const;
    // How many count in the chapter (or AllChapters).
    int count(int chapter) const { return m_totals[std::size_t(chapter)]; }
    std::optional<double> mean(int chapter) const;              // empty of nobody
    std::optional<double> standardDeviation(int chapter) const; // sample (n - 1); empty below two
    std::array<int, BinCount> bins(int chapter) const;

private:
    static constexpr std::size_t Rows = TAnswerRecord::ChapterCount + 1; // AllChapters first

    void apply(const ParticipantResult &result, int sign);
    double valueAt(int chapter, double rank) const; // rank 0 is the smallest value

    std::array<std::array<int, 101>, Rows> m_counts{};
    std::array<int, Rows> m_totals{};
};

// Spreads side by side, each with its name, in the order they are shown; the spreads stay
// where they are kept (ClassResults), so a thousand groups are not copied to be drawn.
using NamedSpreads = std::vector<std::pair<QString, const ChapterSpread *>>;
