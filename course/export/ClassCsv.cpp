#include "ClassCsv.h"

#include "FileSaving.h"
#include "ClassColumns.h"
#include "ClassCoverage.h"
#include "ClassResults.h"
#include "CsvFields.h"
#include "CsvText.h"
#include "FileNameOrder.h"
#include "GroupColumns.h"
#include "QuestionCatalogue.h"

#include <array>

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

QString writeFiles(const CsvFiles &files, const ClassResults &results, const ReadingState &state,
                   const std::function<bool(int done, int total)> &proceed)
{
    using Lines = QList<QStringList> (*)(const ClassResults &);
    const std::array<std::pair<QString, Lines>, 3> made{
        {{files.table, &tableLines}, {files.items, &itemLines}, {files.chapters, &chapterLines}}};
    const int total = int(made.size()) + 1;
    std::array<QByteArray, 3> documents;
    for (std::size_t file = 0; file < made.size(); ++file) {
        if (!proceed(int(file), total))
            return {};
        QList<QStringList> lines = made[file].second(results);
        if (!isComplete(state))
            lines.prepend({coverageText(results, state)});
        documents[file] = CsvText::document(lines);
    }
    if (!proceed(int(made.size()), total))
        return {};
    for (std::size_t file = 0; file < made.size(); ++file)
        if (!FileSaving::save(made[file].first, documents[file]))
            return made[file].first;
    proceed(total, total);
    return {};
}

} // namespace ClassCsv
