/*
 * Turns participants' answers into question statistics and Cronbach's alpha without going back to
 * the participants. apply() adds or subtracts each result's share of the integer sums, and
 * question() and alpha() only read them, so they can be asked at any time between changes. Per
 * question, x is the score from 0 to 4 and y the rest of the chapter's score. Participants who
 * confirmed all chapters are also summed separately, for the overall alpha.
 */
#include "ItemAnalysis.h"

#include "ParticipantResult.h"
#include "QuestionCatalogue.h"

#include <bit>
#include <cmath>

namespace {

// Questions and options are kept in the order of their bits in ParticipantResult::right.
std::size_t questionIndex(int chapter, int question)
{
    // Four neighbouring bits make one question, so bits 8 to 11 all give index 2.
    return optionBitIndex(chapter, QuestionCatalogue::optionNumber(question, 0)) / 4;
}

// Whole per cent, remainder dropped; empty of nobody.
std::optional<int> percentOf(int count, int of)
{
    if (of == 0)
        return std::nullopt;
    // Multiplied in 64 bits, so a large count can't overflow; 2 of 3 gives 200 / 3 = 66.
    return int(std::int64_t(count) * 100 / of);
}

// n² times the variance of values whose sum and sum of squares over n are given.
std::int64_t scaledVariance(std::int64_t n, std::int64_t sum, std::int64_t squares)
{
    // Scores 1, 2, 3 have sum 6 and squares 14: 3 × 14 − 36 = 6, which is 9 times the variance
    // 2/3. It is 0 exactly when all values are equal.
    return n * squares - sum * sum;
}

constexpr int MinimumForHint = 10;
constexpr double LowDiscrimination = 0.20;

} // namespace

std::optional<int> QuestionStatistics::share(int letterIndex) const
{
    return percentOf(right[std::size_t(letterIndex)], participants);
}

std::optional<int> QuestionStatistics::tickedShare(int letterIndex) const
{
    return percentOf(ticked[std::size_t(letterIndex)], participants);
}

std::optional<int> QuestionStatistics::tickedAboveShare(int letterIndex) const
{
    return percentOf(tickedAbove[std::size_t(letterIndex)], groupSize);
}

std::optional<int> QuestionStatistics::tickedBelowShare(int letterIndex) const
{
    return percentOf(tickedBelow[std::size_t(letterIndex)], groupSize);
}

std::optional<int> QuestionStatistics::fullyRightShare() const
{
    return percentOf(fullyRight, participants);
}

std::optional<double> QuestionStatistics::facility() const
{
    if (participants == 0)
        return std::nullopt;
    const int allRight = right[0] + right[1] + right[2] + right[3];
    // With 10 participants and 10, 5, 5 and 0 right answers this is 100 × 20 / 40 = 50.
    return 100.0 * allRight / (4.0 * participants);
}

QString QuestionStatistics::hint() const
{
    if (participants < MinimumForHint || !discrimination)
        return {};
    // Tested first, because a negative value is also below the lower limit.
    if (*discrimination < 0)
        return QStringLiteral("negative Trennschärfe");
    if (*discrimination < LowDiscrimination)
        return QStringLiteral("geringe Trennschärfe");
    return {};
}

int ItemAnalysis::participants(int chapter) const
{
    return int(chapter == AllChapters ? m_complete : m_participants[std::size_t(chapter - 1)]);
}

// Both signs run through the same steps, so removing undoes adding exactly, provided the result
// removed has the same answers and confirmed chapters as the one added.
void ItemAnalysis::apply(const ParticipantResult &result, int sign)
{
    const bool complete = result.isComplete();
    if (complete) {
        std::int64_t total = 0;
        for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
            total += result.chapterScore(chapter);
        m_complete += sign;
        m_completeTotal.x += sign * total;
        m_completeTotal.xx += sign * total * total;
    }
    for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter) {
        if (!result.isConfirmed(chapter))
            continue;
        m_participants[std::size_t(chapter - 1)] += sign;
        const std::int64_t chapterScore = result.chapterScore(chapter);
        const std::size_t first = optionBitIndex(chapter, 1);
        const int questions = QuestionCatalogue::questionCount(chapter);
        for (std::size_t index = first; index < first + std::size_t(4 * questions); index += 4) {
            const unsigned bits = result.questionBits(index);
            const std::int64_t x = std::popcount(bits);
            for (std::size_t letter = 0; letter < 4; ++letter)
                m_right[index + letter] += sign * std::int64_t((bits >> letter) & 1u);
            m_fullyRight[index / 4] += sign * std::int64_t(bits == 0xFu);
            // The question's own score is left out, or it would correlate with itself. Bits 1011
            // in a chapter score of 30 give x = 3 and y = 27.
            const std::int64_t y = chapterScore - x;
            Sums &sums = m_sums[index / 4];
            sums.x += sign * x;
            sums.xx += sign * x * x;
            sums.y += sign * y;
            sums.yy += sign * y * y;
            sums.xy += sign * x * y;
            if (complete) {
                m_completeQuestions[index / 4].x += sign * x;
                m_completeQuestions[index / 4].xx += sign * x * x;
            }
        }
    }
}

QuestionStatistics ItemAnalysis::question(int chapter, int question) const
{
    // The upper and lower group stay at size 0 here, so their shares are empty until filled in
    // elsewhere.
    QuestionStatistics statistics;
    statistics.chapter = chapter;
    statistics.question = question;
    statistics.participants = participants(chapter);
    for (int letter = 0; letter < 4; ++letter) {
        const int option = QuestionCatalogue::optionNumber(question, letter);
        const int right = int(m_right[optionBitIndex(chapter, option)]);
        statistics.right[std::size_t(letter)] = right;
        // Right on an option to tick is a tick; right on one to leave clear is none.
        statistics.ticked[std::size_t(letter)] =
            QuestionCatalogue::CorrectState(chapter, option) ? right : statistics.participants - right;
    }
    statistics.fullyRight = int(m_fullyRight[questionIndex(chapter, question)]);

    const Sums &sums = m_sums[questionIndex(chapter, question)];
    const std::int64_t n = statistics.participants;
    // n² times the covariance and the variances, exact in integers.
    const std::int64_t covariance = n * sums.xy - sums.x * sums.y;
    const std::int64_t varianceX = scaledVariance(n, sums.x, sums.xx);
    const std::int64_t varianceY = scaledVariance(n, sums.y, sums.yy);
    // Without variation the divisor would be 0. The variances become doubles before they are
    // multiplied, as their product could overflow 64 bits.
    if (varianceX > 0 && varianceY > 0)
        statistics.discrimination = double(covariance) / std::sqrt(double(varianceX) * double(varianceY));
    return statistics;
}

std::optional<double> ItemAnalysis::alpha(int chapter) const
{
    const std::int64_t n = participants(chapter);
    if (n < 2)
        return std::nullopt;
    std::int64_t questionVariances = 0;
    std::int64_t scoreVariance = 0;
    int questions = 0;
    if (chapter == AllChapters) {
        // The sums per chapter won't do here: they also hold participants who left other chapters
        // open, while n counts only the complete ones.
        for (const Scores &scores : m_completeQuestions)
            questionVariances += scaledVariance(n, scores.x, scores.xx);
        scoreVariance = scaledVariance(n, m_completeTotal.x, m_completeTotal.xx);
        questions = int(QuestionCount);
    } else {
        questions = QuestionCatalogue::questionCount(chapter);
        for (int question = 1; question <= questions; ++question) {
            const Sums &sums = m_sums[questionIndex(chapter, question)];
            questionVariances += scaledVariance(n, sums.x, sums.xx);
        }
        // The chapter score is any one question's score plus the rest of the chapter.
        const Sums &first = m_sums[questionIndex(chapter, 1)];
        // Uses (x + y)² = x² + 2xy + y²: for x = 3 and y = 27 that is 9 + 162 + 729 = 900, the
        // square of 30.
        scoreVariance = scaledVariance(n, first.x + first.y, first.xx + 2 * first.xy + first.yy);
    }
    if (scoreVariance <= 0)
        return std::nullopt;
    const double k = questions;
    // Both variances carry the same factor n², which cancels out. Ten questions with variances
    // adding up to 20 against 100 for the score give 10/9 × 0.8, about 0.89.
    return k / (k - 1) * (1.0 - double(questionVariances) / double(scoreVariance));
}
