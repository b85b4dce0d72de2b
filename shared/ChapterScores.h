#pragma once

#include "AnswerRecord.h"

#include <array>
#include <cstdint>

// The six chapter scores of one evaluation run: per chapter the number of options
// answered right. A chapter that is never scored keeps 0.
class ChapterScores
{
public:
    // Recounts the chapter's options answered right in the record.
    void ScoreChapter(int chapter, const TAnswerRecord &record);

    std::uint16_t ChapterScore(int chapter) const { return m_scores[std::size_t(chapter - 1)]; }

    // score × 100 div option count; the remainder is dropped, never rounded up.
    unsigned ChapterPercent(int chapter) const;

    // Scores every completed chapter, in chapter order.
    void scoreCompletedChapters(const TAnswerRecord &record);

private:
    std::array<std::uint16_t, TAnswerRecord::ChapterCount> m_scores{};
};
