/*
 * Turns a comparison into lines of CSV fields, per participant or per chapter. Titles and cells
 * are read from the same column list, so they agree in number and order. The filter merely adds
 * its description on top and drops no row here.
 */
#include "ComparisonCsv.h"

#include "ComparisonColumns.h"
#include "CsvFields.h"
#include "ParticipantFilter.h"

namespace ComparisonCsv {

namespace {

QList<QStringList> withFilterLine(const ParticipantFilter &filter, QList<QStringList> lines)
{
    // This line has a single field, unlike those below it, and goes in last so that it stands
    // above the header.
    if (!filter.isEmpty())
        lines.prepend({filter.description()});
    return lines;
}

} // namespace

QList<QStringList> participantLines(const ClassComparison &comparison, const ParticipantFilter &filter)
{
    const auto &columns = ComparisonColumns::participants();
    QList<QStringList> lines;
    // One more than the participants, for the header.
    lines.reserve(qsizetype(comparison.participants().size()) + 1);
    lines.append(columnTitles(columns));
    for (const ComparedParticipant *participant : comparison.inTableOrder())
        lines.append(ClassCsv::fields(columns, *participant));
    return withFilterLine(filter, lines);
}

QList<QStringList> chapterLines(const ClassComparison &comparison, const ParticipantFilter &filter)
{
    const auto &columns = ComparisonColumns::chapters();
    QList<QStringList> lines{columnTitles(columns)};
    for (const ChapterComparison &row : comparison.chapters())
        lines.append(ClassCsv::fields(columns, row));
    return withFilterLine(filter, lines);
}

} // namespace ComparisonCsv
