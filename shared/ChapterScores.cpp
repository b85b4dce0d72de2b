#include "ChapterScores.h"

#include "QuestionCatalogue.h"

void ChapterScores::ScoreChapter(int chapter, const TAnswerRecord &record)
{
    // The chapter's option bytes in ascending offset, each against its CorrectState.
    const auto &correct = QuestionCatalogue::correctStatesBySlot();
    const std::size_t first = std::size_t(QuestionCatalogue::firstSlot(chapter));
    const std::size_t end = first + std::size_t(QuestionCatalogue::optionCount(chapter));
    std::uint16_t score = 0;
    for (std::size_t slot = first; slot < end; ++slot)
        score = std::uint16_t(score +
                              (record.isTicked(slot) == correct[slot - TAnswerRecord::FirstSlot] ? 1 : 0));
    m_scores[std::size_t(chapter - 1)] = score;
}

unsigned ChapterScores::ChapterPercent(int chapter) const
{
    const std::uint32_t product = std::uint32_t(ChapterScore(chapter)) * 100u;
    return product / std::uint32_t(QuestionCatalogue::optionCount(chapter));
}

void ChapterScores::scoreCompletedChapters(const TAnswerRecord &record)
{
    for (int chapter = 1; chapter <= TAnswerRecord::ChapterCount; ++chapter) {
        if (record.isCompleted(chapter))
            ScoreChapter(chapter, record);
    }
}
