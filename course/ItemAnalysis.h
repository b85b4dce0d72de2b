#pragma once

#include "AnswerRecord.h"

#include <array>
#include <cstdint>
#include <optional>

struct ParticipantResult;

// The figures of one question over the participants who confirmed its chapter.
struct QuestionStatistics {
    int chapter = 0;
    int question = 0;
    int participants = 0;
    std::array<int, 4> right{}; // per option a to d: participants who answered it right

    // Richtig × 100 ÷ Teilnehmer, remainder dropped; empty without participants.
    std::optional<int> share(int letterIndex) const;
    // Mean of the four exact shares, 0 to 100; empty without participants.
    std::optional<double> facility() const;
    // Pearson correlation of the question's score (its options answered right, 0 to 4)
    // with the score on the rest of the chapter; empty where either never varies.
    std::optional<double> discrimination;
};

// Running sums over the participants of a class, kept exact in integers so that
// participants can be added and taken away again as their files come and go.
class ItemAnalysis
{
public:
    void add(const ParticipantResult &result) { apply(result, +1); }
    void remove(const ParticipantResult &result) { apply(result, -1); }

    int participants(int chapter) const { return int(m_participants[std::size_t(chapter - 1)]); }
    QuestionStatistics question(int chapter, int question) const;

private:
    void apply(const ParticipantResult &result, int sign);

    struct Sums {
        std::int64_t x = 0, xx = 0, y = 0, yy = 0, xy = 0;
    };
    static constexpr std::size_t QuestionCount = TAnswerRecord::SlotCount / 4;

    std::array<std::int64_t, TAnswerRecord::ChapterCount> m_participants{};
    std::array<std::int64_t, TAnswerRecord::SlotCount> m_right{};
    std::array<Sums, QuestionCount> m_sums{};
};
