#pragma once

#include "AnswerRecord.h"

#include <QString>

#include <array>
#include <cstdint>

// In place of a chapter number: the participants who confirmed all six chapters, with
// their total percentage and every question.
inline constexpr int AllChapters = 0;

// One usable answer file of a class, scored as the evaluation scores it. Kept small, since
// a class folder may hold a hundred thousand of them: no record, only what the tables,
// the chart and the item analysis need.
struct ParticipantResult {
    static constexpr int NotConfirmed = -1;

    QString file; // relative to the class folder, '/' between folders
    std::array<std::int8_t, TAnswerRecord::ChapterCount> percent{}; // NotConfirmed where open
    std::int8_t total = NotConfirmed; // right options over options of confirmed chapters
    std::uint8_t confirmedCount = 0;
    std::array<std::uint8_t, TAnswerRecord::ChapterCount> score{}; // ChapterScore, 0 where open
    // Per option in slot order (record offset - 41), one bit each: answered right. Set only
    // in confirmed chapters. A question's four options share one word.
    std::array<std::uint64_t, (TAnswerRecord::SlotCount + 63) / 64> right{};

    bool isConfirmed(int chapter) const { return percent[std::size_t(chapter - 1)] != NotConfirmed; }
    int chapterPercent(int chapter) const { return percent[std::size_t(chapter - 1)]; }
    bool isRight(int chapter, int option) const;
    // The four bits of the question whose option a has this slot index (a multiple of 4).
    unsigned questionBits(std::size_t firstIndex) const
    {
        return unsigned(right[firstIndex / 64] >> (firstIndex % 64)) & 0xFu;
    }
    int chapterScore(int chapter) const { return score[std::size_t(chapter - 1)]; }
    bool isComplete() const { return confirmedCount == TAnswerRecord::ChapterCount; }
    // For a chapter or AllChapters: whether the participant counts there, and with which percent.
    bool countsIn(int chapter) const { return chapter == AllChapters ? isComplete() : isConfirmed(chapter); }
    int percentIn(int chapter) const { return chapter == AllChapters ? total : chapterPercent(chapter); }
};

// Where an option's bit sits in ParticipantResult::right: its slot - 41. A question's
// first option's index is a multiple of four, and the question's own index that over four.
std::size_t optionBitIndex(int chapter, int option);

// Scores every confirmed chapter with ScoreChapter and ChapterPercent.
ParticipantResult scoreParticipant(const QString &file, const TAnswerRecord &record);
