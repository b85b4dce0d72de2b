#pragma once

#include "ParticipantResult.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class ClassResults;

// A figure worked out exactly from whole numbers and rounded half away from zero to its
// decimals, so that a value such as 62.45 shows as "62,5" whatever its binary form.
std::optional<double> roundedRatio(qint64 numerator, qint64 denominator, int decimals);

// One participant of either reading. A participant is the file's path relative to its
// reading's folder, letter case ignored.
struct ComparedParticipant {
    QString name; // as in the later reading, or in the earlier one where only there
    std::optional<ParticipantResult> before; // absent from the earlier reading
    std::optional<ParticipantResult> after;

    // Gesamt after less Gesamt before, where both readings confirmed all six chapters.
    std::optional<int> difference() const;
};

// A chapter (or AllChapters) over the pairs: the participants who confirmed it in both readings.
struct ChapterComparison {
    int chapter = 0;
    int pairs = 0;
    qint64 sumBefore = 0; // of the pairs' percents
    qint64 sumAfter = 0;
    int better = 0; // pairs whose percent rose
    int worse = 0;  // pairs whose percent fell

    // Mean percents and their difference, one decimal; empty without pairs.
    std::optional<double> before() const;
    std::optional<double> after() const;
    std::optional<double> difference() const;
    // The difference over what there was left to learn (100 less the mean before), two
    // decimals; empty without pairs or where every pair had everything right before.
    std::optional<double> learningGain() const;
};

// A question's Lösungsquote over the pairs of its chapter, in both readings.
struct QuestionComparison {
    int chapter = 0;
    int question = 0;
    int pairs = 0;
    qint64 rightBefore = 0; // options answered right by the pairs
    qint64 rightAfter = 0;

    std::optional<double> before() const; // one decimal, as the item analysis shows it
    std::optional<double> after() const;
    std::optional<double> difference() const;
    // Compares the exact differences, not the rounded ones.
    bool roseMoreThan(const QuestionComparison &other) const;
};

// Two readings of a class, the earlier and the later, paired by participant. The later
// reading's filter selects the files of both. Holds copies of the participants' results,
// so the readings may change after it was made.
class ClassComparison
{
public:
    ClassComparison(const ClassResults &earlier, const ClassResults &later);

    // Every participant of either reading: the later reading's in its order, then those
    // only in the earlier one. inTableOrder() sorts them as the course table does.
    const std::vector<ComparedParticipant> &participants() const { return m_participants; }
    std::vector<const ComparedParticipant *> inTableOrder() const;
    // Chapters 1 to 6, then Gesamt.
    const std::vector<ChapterComparison> &chapters() const { return m_chapters; }
    // The questions with pairs whose Lösungsquote rose (fell) most, most first: the five
    // largest changes and any tied with the fifth; only questions that did rise (fall).
    std::vector<QuestionComparison> mostRisen() const;
    std::vector<QuestionComparison> mostFallen() const;
    // One German sentence per set of files of one reading whose paths differ only in
    // letter case: they are left unpaired.
    const QStringList &caseClashes() const { return m_caseClashes; }

    static constexpr int ListedQuestions = 5;

private:
    void addPair(const ParticipantResult &before, const ParticipantResult &after);

    std::vector<ComparedParticipant> m_participants;
    std::vector<ChapterComparison> m_chapters;
    std::vector<QuestionComparison> m_questions; // in chapter order
    QStringList m_caseClashes;
};
