#include "ChapterScores.h"

void ChapterScores::ScoreChapter(int chapter, const TAnswerRecord &record)
{
    std::uint16_t score = 0;
    forEachOption(chapter, record,
                  [&score](std::size_t, bool right) { score = std::uint16_t(score + unsigned(right)); });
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
