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

int ChapterScores::questionsAllRight(int chapter, const TAnswerRecord &record)
{
    int count = 0;
    for (int question = 1; question <= QuestionCatalogue::questionCount(chapter); ++question) {
        bool allRight = true;
        for (int letter = 0; letter < QuestionCatalogue::OptionsPerQuestion; ++letter)
            allRight = allRight && QuestionCatalogue::isAnsweredRight(
                                       chapter, QuestionCatalogue::optionNumber(question, letter), record);
        count += int(allRight);
    }
    return count;
}

unsigned ChapterScores::tickEverythingPercent(int chapter)
{
    TAnswerRecord everything;
    for (int option = 1; option <= QuestionCatalogue::optionCount(chapter); ++option)
        everything.setTicked(std::size_t(QuestionCatalogue::optionSlot(chapter, option)), true);
    ChapterScores scores;
    scores.ScoreChapter(chapter, everything);
    return scores.ChapterPercent(chapter);
}
