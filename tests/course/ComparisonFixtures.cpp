/*
 * Builds class readings by hand, so that comparison tests can start from chosen percents instead
 * of scored answer records. Each participant is made first, its right options can be filled in
 * afterwards, and a reading collects the finished participants. The before and after readings
 * differ on purpose in path spelling, open chapters and files present on one side only.
 */
#include "ComparisonFixtures.h"

#include "QuestionCatalogue.h"

namespace ComparisonFixtures {

ParticipantResult participant(const QString &file, const std::array<int, 6> &percents, int total)
{
    ParticipantResult result;
    result.file = file;
    for (std::size_t chapter = 0; chapter < percents.size(); ++chapter) {
        result.percent[chapter] = std::int8_t(percents[chapter]);
        // Counts the chapters that are not Open: 61, 100, 20 and three Open ones add 3. The total
        // is taken as given, not worked out from the percents.
        result.confirmedCount += std::uint8_t(percents[chapter] != Open);
    }
    result.total = std::int8_t(total);
    return result;
}

void setRightOptions(ParticipantResult &result, int chapter, const QList<int> &rightPerQuestion)
{
    for (int question = 1; question <= rightPerQuestion.size(); ++question) {
        const std::size_t first = optionBitIndex(chapter, QuestionCatalogue::optionNumber(question, 0));
        // A count n becomes n low bits, so 3 gives 0b0111, options a to c, and 0 gives none.
        // Counts must stay within 0 to 4, or the bits run into the next question. The old four
        // bits are cleared first, so a second call replaces the earlier answer.
        const std::uint64_t bits = (std::uint64_t(1) << rightPerQuestion.at(question - 1)) - 1;
        result.right[first / 64] &= ~(std::uint64_t(0xF) << (first % 64));
        result.right[first / 64] |= bits << (first % 64);
    }
}

ClassResults reading(const std::vector<ParticipantResult> &participants)
{
    ClassResults results;
    for (const ParticipantResult &result : participants)
        results.append(result);
    return results;
}

ClassResults handWorkedBefore()
{
    return reading({participant(QStringLiteral("Gruppe A/Müller Jana.dat"), {40, 100, 30, 0, 55, 80}, 60),
                    participant(QStringLiteral("Kim.dat"), {61, 100, 20, Open, Open, Open}, 70),
                    participant(QStringLiteral("Lee.dat"), {50, 100, 50, 50, 50, 50}, 50),
                    participant(QStringLiteral("Nur vorher.dat"), {50, Open, Open, Open, Open, Open}, 50)});
}

ClassResults handWorkedAfter()
{
    return reading({participant(QStringLiteral("gruppe a/müller jana.dat"), {70, 90, 30, 100, 45, 80}, 75),
                    participant(QStringLiteral("Kim.dat"), {60, 100, Open, Open, Open, Open}, 68),
                    participant(QStringLiteral("Lee.dat"), {50, 100, 50, 50, 50, 44}, 47),
                    participant(QStringLiteral("Nur nachher.dat"), {Open, 70, Open, Open, Open, Open}, 70)});
}

} // namespace ComparisonFixtures
