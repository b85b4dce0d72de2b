#include "ClassCsv.h"

#include "FileSaving.h"
#include "ClassColumns.h"
#include "ClassResults.h"
#include "CsvFields.h"
#include "CsvText.h"
#include "FileNameOrder.h"
#include "GroupColumns.h"
#include "QuestionCatalogue.h"

namespace ClassCsv {

namespace {

// A filtered export says so in its first line, above the header.
QList<QStringList> withFilterLine(const ClassResults &results, QList<QStringList> lines)
{
    if (!results.filter().isEmpty())
        lines.prepend({results.filter().description()});
    return lines;
}

} // namespace

QList<QStringList> tableLines(const ClassResults &results)
{
    const auto &columns = ClassColumns::participants();
    QList<QStringList> lines;
    lines.reserve(qsizetype(results.results().size()) + 1);
    lines.append(columnTitles(columns));
    for (const ParticipantResult *result : participantsByFile(results))
        lines.append(fields(columns, *result));
    return withFilterLine(results, lines);
}

QList<QStringList> itemLines(const ClassResults &results)
{
    const auto &columns = ClassColumns::options();
    QList<QStringList> lines{columnTitles(columns)};
    for (const QuestionStatistics &statistics : results.questions())
        for (int letter = 0; letter < QuestionCatalogue::OptionsPerQuestion; ++letter)
            lines.append(fields(columns, ClassColumns::OptionRow{statistics, letter}));
    return withFilterLine(results, lines);
}

QList<QStringList> keyLines()
{
    const auto &columns = ClassColumns::key();
    QList<QStringList> lines{columnTitles(columns)};
    for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
        for (int question = 1; question <= QuestionCatalogue::questionCount(chapter); ++question)
            for (int letter = 0; letter < QuestionCatalogue::OptionsPerQuestion; ++letter)
                lines.append(fields(columns, ClassColumns::OptionKey{chapter, question, letter}));
    return lines;
}

QList<QStringList> chapterLines(const ClassResults &results)
{
    const auto &columns = ClassColumns::chapters();
    QList<QStringList> lines{columnTitles(columns)};
    for (const ChapterFigures &row : ClassColumns::chapterRows(results))
        lines.append(fields(columns, row));
    return withFilterLine(results, lines);
}

QList<QStringList> groupLines(const ClassResults &results)
{
    const auto &columns = GroupColumns::columns();
    QList<QStringList> lines{columnTitles(columns)};
    for (const GroupColumns::Row &row : GroupColumns::rows(results))
        lines.append(fields(columns, row));
    return withFilterLine(results, lines);
}

bool write(const QString &path, const QList<QStringList> &lines)
{
    return FileSaving::save(path, CsvText::document(lines));
}

} // namespace ClassCsv
