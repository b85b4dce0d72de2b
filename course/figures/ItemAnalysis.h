#pragma once

#include "AnswerRecord.h"
#include "ParticipantResult.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The figures of one question over the participants who confirmed its chapter.
struct QuestionStatistics {
    int chapter = 0;
    int question = 0;
    int participants = 0;
    std::array<int, 4> right{};  // per option a to d: participants who answered it right
    std::array<int, 4> ticked{}; // per option a to d: participants who ticked it
    int fullyRight = 0;          // participants with all four options right
    // The upper and lower group of the chapter (see ClassGroups.h): their size and how many
    // in each ticked each option.
    int groupSize = 0;
    std::array<int, 4> tickedAbove{};
    std::array<int, 4> tickedBelow{};

    // Richtig × 100 ÷ Teilnehmer, remainder dropped; empty without participants.
    std::optional<int> share(int letterIndex) const;
    // The same for the ticks, overall and in the upper and lower group (empty without a group).
    std::optional<int> tickedShare(int letterIndex) const;
    std::optional<int> tickedAboveShare(int letterIndex) const;
    std::optional<int> tickedBelowShare(int letterIndex) const;
    // Share of participants with all four options right, remainder dropped.
    std::optional<int> fullyRightShare() const;
    // Mean of the four exact shares, 0 to 100; empty without participants.
    std::optional<double> facility() const;
    // Pearson correlation of the question's score (its options answered right, 0 to 4)
    // with the score on the rest of the chapter; empty where either never varies.
    std::optional<double> discrimination;
    // "negative Trennschärfe" below 0, "geringe Trennschärfe" below 0.20, from ten
    // participants on; empty otherwise.
    QString hint() const;
};

// Running sums over the participants of a class, kept exact in integers so that
// participants can be added and taken away again as their files come and go.
class ItemAnalysis
{
public:
    void add(const ParticipantResult &result) { apply(result, +1); }
    void remove(const ParticipantResult &result) { apply(result, -1); }

    // Of a chapter, or AllChapters.
    int participants(int chapter) const;
    QuestionStatistics question(int chapter, int question) const;
    // Cronbach's alpha over the question scores of a chapter, or of all chapters; empty
    // for fewer than two participants or where the score never varies.
    std::optional<double> alpha(int chapter) const;

private:
    void apply(const ParticipantResult &result, int sign);

    struct Sums {
        std::int64_t x = 0, xx = 0, y = 0, yy = 0, xy = 0;
    };
    // The question scores of the participants who confirmed all six, for the overall alpha.
    struct Scores {
        std::int64_t x = 0, xx = 0;
    };
    static constexpr std::size_t QuestionCount = TAnswerRecord::SlotCount / 4;

    std::array<std::int64_t, TAnswerRecord::ChapterCount> m_participants{};
    std::array<std::int64_t, TAnswerRecord::SlotCount> m_right{};
    std::array<std::int64_t, QuestionCount> m_fullyRight{};
    std::array<Sums, QuestionCount> m_sums{};
    std::int64_t m_complete = 0;
    Scores m_completeTotal;
    std::array<Scores, QuestionCount> m_completeQuestions{};
};
