#include "ParticipantResult.h"

#include "ChapterScores.h"
#include "QuestionCatalogue.h"

namespace {

std::size_t bitOf(int chapter, int option)
{
    return std::size_t(QuestionCatalogue::optionSlot(chapter, option)) - TAnswerRecord::FirstSlot;
}

} // namespace

bool ParticipantResult::isRight(int chapter, int option) const
{
    return right.test(bitOf(chapter, option));
}

ParticipantResult scoreParticipant(const QString &file, const TAnswerRecord &record)
{
    ParticipantResult result;
    result.file = file;
    ChapterScores scores;
    scores.scoreCompletedChapters(record);

    unsigned rightOptions = 0;
    unsigned options = 0;
    for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter) {
        if (!record.isCompleted(chapter)) {
            result.percent[std::size_t(chapter - 1)] = ParticipantResult::NotConfirmed;
            continue;
        }
        result.percent[std::size_t(chapter - 1)] = std::int8_t(scores.ChapterPercent(chapter));
        result.score[std::size_t(chapter - 1)] = std::uint8_t(scores.ChapterScore(chapter));
        ++result.confirmedCount;
        rightOptions += scores.ChapterScore(chapter);
        options += unsigned(QuestionCatalogue::optionCount(chapter));
        for (int option = 1; option <= QuestionCatalogue::optionCount(chapter); ++option) {
            if (QuestionCatalogue::isAnsweredRight(chapter, option, record))
                result.right.set(bitOf(chapter, option));
        }
    }
    if (options > 0)
        result.total = std::int8_t(rightOptions * 100u / options);
    return result;
}
