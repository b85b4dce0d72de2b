#include "ItemAnalysis.h"

#include "ParticipantResult.h"
#include "QuestionCatalogue.h"

#include <bit>
#include <cmath>

namespace {

// Questions and options are kept in slot order: the first option of a question sits at
// its slot - 41, and the question at that divided by four.
std::size_t optionIndex(int chapter, int option)
{
    return std::size_t(QuestionCatalogue::optionSlot(chapter, option)) - TAnswerRecord::FirstSlot;
}

} // namespace

std::optional<int> QuestionStatistics::share(int letterIndex) const
{
    if (participants == 0)
        return std::nullopt;
    return right[std::size_t(letterIndex)] * 100 / participants;
}

std::optional<double> QuestionStatistics::facility() const
{
    if (participants == 0)
        return std::nullopt;
    const int allRight = right[0] + right[1] + right[2] + right[3];
    return 100.0 * allRight / (4.0 * participants);
}

void ItemAnalysis::apply(const ParticipantResult &result, int sign)
{
    for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter) {
        if (!result.isConfirmed(chapter))
            continue;
        m_participants[std::size_t(chapter - 1)] += sign;
        const std::int64_t chapterScore = result.chapterScore(chapter);
        const std::size_t first = optionIndex(chapter, 1);
        const int questions = QuestionCatalogue::questionCount(chapter);
        for (std::size_t index = first; index < first + std::size_t(4 * questions); index += 4) {
            const unsigned bits = result.questionBits(index);
            const std::int64_t x = std::popcount(bits);
            for (std::size_t letter = 0; letter < 4; ++letter)
                m_right[index + letter] += sign * std::int64_t((bits >> letter) & 1u);
            const std::int64_t y = chapterScore - x;
            Sums &sums = m_sums[index / 4];
            sums.x += sign * x;
            sums.xx += sign * x * x;
            sums.y += sign * y;
            sums.yy += sign * y * y;
            sums.xy += sign * x * y;
        }
    }
}

QuestionStatistics ItemAnalysis::question(int chapter, int question) const
{
    QuestionStatistics statistics;
    statistics.chapter = chapter;
    statistics.question = question;
    statistics.participants = participants(chapter);
    for (int letter = 0; letter < 4; ++letter)
        statistics.right[std::size_t(letter)] =
            int(m_right[optionIndex(chapter, QuestionCatalogue::optionNumber(question, letter))]);

    const Sums &sums = m_sums[optionIndex(chapter, QuestionCatalogue::optionNumber(question, 0)) / 4];
    const std::int64_t n = statistics.participants;
    // n² times the covariance and the variances, exact in integers.
    const std::int64_t covariance = n * sums.xy - sums.x * sums.y;
    const std::int64_t varianceX = n * sums.xx - sums.x * sums.x;
    const std::int64_t varianceY = n * sums.yy - sums.y * sums.y;
    if (varianceX > 0 && varianceY > 0)
        statistics.discrimination = double(covariance) / std::sqrt(double(varianceX) * double(varianceY));
    return statistics;
}
