#pragma once

#include <QCollatorSortKey>
#include <QString>

#include <vector>

class ClassResults;
struct ParticipantResult;

// File names in the order German readers expect: umlauts beside their vowel (Ö beside O),
// capitals beside small letters, numbers by their value ("teil2" before "teil10").
bool fileNameLess(const QString &left, const QString &right);

// The same order through keys made once per name, for sorting many names often: comparing
// two keys compares bytes, where the collator works through both names each time.
QCollatorSortKey fileNameSortKey(const QString &name);
bool fileNameKeyLess(const QCollatorSortKey &leftKey, const QString &left, const QCollatorSortKey &rightKey,
                     const QString &right);

// The class's usable files that its filter takes, in that order.
std::vector<const ParticipantResult *> participantsByFile(const ClassResults &results);
