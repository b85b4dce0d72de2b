#pragma once

#include "ClassResults.h"
#include "ParticipantResult.h"

#include <QString>

#include <array>

// Participants of a comparison, their percents set by hand rather than scored from records.
namespace ComparisonFixtures {

inline constexpr int Open = ParticipantResult::NotConfirmed;

// A participant with these chapter percents (Open where not confirmed) and this total.
ParticipantResult participant(const QString &file, const std::array<int, 6> &percents, int total = Open);

// Sets how many of each question's four options are answered right, from the first
// question of the chapter on (the options a, then b, … are the right ones).
void setRightOptions(ParticipantResult &result, int chapter, const QList<int> &rightPerQuestion);

// A reading of these participants.
ClassResults reading(const std::vector<ParticipantResult> &participants);

// The hand-worked pair of readings of test_class_comparison, used by the CSV test too:
//   participant                 before: ch1..ch6, total    after: ch1..ch6, total
//   Gruppe A/Müller Jana.dat    40 100 30  0 55 80, 60     70 90 30 100 45 80, 75   (after: gruppe a/müller
//   jana.dat) Kim.dat                     61 100 20 –  –  –, 70      60 100 –  –  –  –, 68 Lee.dat 50 100 50
//   50 50 50, 50     50 100 50 50 50 44, 47 Nur vorher.dat              50 –   –  –  –  –, 50      absent Nur
//   nachher.dat             absent                     – 70 –  –  –  –, 70
ClassResults handWorkedBefore();
ClassResults handWorkedAfter();

} // namespace ComparisonFixtures
