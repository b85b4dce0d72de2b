#pragma once

#include <QList>
#include <QStringList>

class ClassResults;

// The two CSV exports of a class, as lines of fields (header first).
namespace ClassCsv {

// One line per usable file, sorted by file: Datei, the six chapter percentages (empty where
// not confirmed), Bearbeitet, Gesamt.
QList<QStringList> tableLines(const ClassResults &results);

// One line per option of every question: Kapitel, Frage, Antwort, Ankreuzen, Teilnehmer,
// Richtig, Anteil.
QList<QStringList> itemLines(const ClassResults &results);

// Saves the file as answer files are saved (FileSaving::save): a failed export leaves the
// earlier file, or none, never a cut-off one. False when it could not be written.
bool write(const QString &path, const QList<QStringList> &lines);

} // namespace ClassCsv
