#pragma once

#include <QList>
#include <QStringList>

class ClassComparison;
struct ParticipantFilter;

// The CSV exports of a comparison of two readings, as lines of fields (header first; above
// it, where a filter selects the files, one line that names the filter). ClassCsv::write
// saves them.
namespace ComparisonCsv {

// The columns of ComparisonColumns::participants(), one line per participant of either
// reading in the class table's order.
QList<QStringList> participantLines(const ClassComparison &comparison, const ParticipantFilter &filter);

// The columns of ComparisonColumns::chapters(): chapters 1 to 6, then Gesamt.
QList<QStringList> chapterLines(const ClassComparison &comparison, const ParticipantFilter &filter);

} // namespace ComparisonCsv
