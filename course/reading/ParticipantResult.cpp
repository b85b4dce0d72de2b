/*
 * Turns one answer record into the compact result kept per participant: percentages, scores and
 * one bit for each option answered right. Chapters not confirmed add nothing to the total, the
 * count or the bits.
 */
#include "ParticipantResult.h"

#include "ChapterScores.h"
#include "QuestionCatalogue.h"

std::size_t optionBitIndex(int chapter, int option)
{
    return std::size_t(QuestionCatalogue::optionSlot(chapter, option)) - TAnswerRecord::FirstSlot;
}

bool ParticipantResult::isRight(int chapter, int option) const
{
    // Index 70, for example, is bit 6 of word 1.
    const std::size_t index = optionBitIndex(chapter, option);
    return (right[index / 64] >> (index % 64)) & 1u;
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
        // Which options were answered right, as ScoreChapter counts them. Without a branch:
        // answers are as good as random to the processor.
        ChapterScores::forEachOption(chapter, record, [&result](std::size_t slot, bool right) {
            const std::size_t index = slot - TAnswerRecord::FirstSlot;
            // Bits are only ever set here, which relies on the array starting out zeroed.
            result.right[index / 64] |= std::uint64_t(right) << (index % 64);
        });
    }
    // Weighted by options, not a mean of chapter percentages, and rounded down: 40 right of 60
    // gives 66. Without a confirmed chapter the total stays NotConfirmed and nothing is divided by
    // zero.
    if (options > 0)
        result.total = std::int8_t(rightOptions * 100u / options);
    return result;
}
