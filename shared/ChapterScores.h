#pragma once

#include "AnswerRecord.h"
#include "QuestionCatalogue.h"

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

    // How many of the chapter's questions have all four options answered right.
    static int questionsAllRight(int chapter, const TAnswerRecord &record);

    // The percent that ticking every box of the chapter reaches: what a result has to beat
    // to show more than a tick everywhere.
    static unsigned tickEverythingPercent(int chapter);

    // Calls visit(slot, answeredRight) for each of the chapter's options in ascending slot
    // order, judged by QuestionCatalogue::isSlotAnsweredRight.
    template <typename Visit>
    static void forEachOption(int chapter, const TAnswerRecord &record, Visit &&visit)
    {
        const auto &correct = QuestionCatalogue::correctStatesBySlot();
        const auto first = std::size_t(QuestionCatalogue::firstSlot(chapter));
        const auto end = first + std::size_t(QuestionCatalogue::optionCount(chapter));
        for (std::size_t slot = first; slot < end; ++slot)
            visit(slot, QuestionCatalogue::isSlotAnsweredRight(slot, record, correct));
    }

private:
    std::array<std::uint16_t, TAnswerRecord::ChapterCount> m_scores{};
};
