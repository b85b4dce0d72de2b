#pragma once

#include <QList>
#include <QStringList>

#include <functional>

class ClassResults;
struct ReadingState;

// The CSV exports of a class, as lines of fields (header first; above it, where a filter
// selects the files, one line that names the filter).
namespace ClassCsv {

// The columns of ClassColumns::participants(), one line per usable file in the order of
// their names (FileNameOrder.h). Names a spreadsheet would take for a formula are kept
// text (CsvText::asText).
QList<QStringList> tableLines(const ClassResults &results);

// The columns of ClassColumns::options(), one line per option of every question.
QList<QStringList> itemLines(const ClassResults &results);

// The columns of ClassColumns::key(), one line per option of the catalogue; no class needed.
QList<QStringList> keyLines();

// The columns of ClassColumns::chapters(): chapters 1 to 6, then Gesamt.
QList<QStringList> chapterLines(const ClassResults &results);

// The columns of GroupColumns::columns(): per group chapters 1 to 6, then Gesamt.
QList<QStringList> groupLines(const ClassResults &results);

// The window's three files: the table, the item analysis and the chapter figures; where the
// rows are not complete or current (`state`) each begins with a line that says what it covers. All three
// are made before the first is written, and `proceed` (told the steps done of the steps to
// do) may stop the export until then, so a stopped export writes nothing.
// Returns the file that could not be written, or an empty string (also when stopped).
struct CsvFiles {
    QString table;
    QString items;
    QString chapters;
};
QString writeFiles(const CsvFiles &files, const ClassResults &results, const ReadingState &state,
                   const std::function<bool(int done, int total)> &proceed);

// Saves the file as answer files are saved (FileSaving::save): a failed export leaves the
// earlier file, or none, never a cut-off one. False when it could not be written.
bool write(const QString &path, const QList<QStringList> &lines);

} // namespace ClassCsv
