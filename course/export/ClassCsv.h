#pragma once

#include <QList>
#include <QStringList>

class ClassResults;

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

// Saves the file as answer files are saved (FileSaving::save): a failed export leaves the
// earlier file, or none, never a cut-off one. False when it could not be written.
bool write(const QString &path, const QList<QStringList> &lines);

} // namespace ClassCsv
