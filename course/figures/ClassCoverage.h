#pragma once

#include <QDateTime>
#include <QString>

class ClassResults;
struct ParticipantFilter;

// How current the class's rows are: complete, cut short by a cancelled reading, or as
// they were when the folder, which cannot be reached now, was last listed.
struct ReadingState {
    bool partial = false;       // the reading was cancelled: only the files read so far
    QDateTime unreachableSince; // invalid while the folder can be reached
    QDateTime lastSeen;         // when the folder was last listed; invalid before that
};

// What an export covers, in one German sentence: "52 Dateien ausgewertet, 1 nicht
// auswertbar." After a cancelled reading it says first that only the files read so far
// are in it; while the folder cannot be reached, of when the rows are.
QString coverageText(const ClassResults &results, const ReadingState &state);

// "Gespeichert: <paths>", saying where the rows were not complete or current.
QString savedText(const QString &paths, const ReadingState &state);

// "Der Ordner <folder> ist nicht erreichbar (seit 10:42). Die Tabelle zeigt den Stand von
// 10:41." The second sentence only where the folder was ever listed.
QString unreachableText(const QString &folder, const ReadingState &state);

// Whether the rows are all there and current: no reading cancelled, the folder reachable.
inline bool isComplete(const ReadingState &state)
{
    return !state.partial && !state.unreachableSince.isValid();
}

// "3 Ordner werden nur alle 30 Sekunden auf Änderungen geprüft.": folders not watched.
QString polledFoldersText(int folders, int everySeconds);

// "10:41" today, else "17.12.2026, 10:41".
QString momentText(const QDateTime &moment);

// "Keine Antwortdateien in <folder> gefunden.": nothing to evaluate, so nothing is exported.
QString noAnswerFilesText(const QString &folder);

// "Keine Antwortdatei passt zum Filter „zzz“.": the filter takes none of the usable files,
// so there is nothing to show or export.
QString noMatchText(const ParticipantFilter &filter);

// After a reading cancelled before any file was read: nothing to export, and the folder
// may well hold answer files.
QString nothingReadText();

// A count as German readers write it: "52", "2.000", "100.000".
QString countText(qsizetype count);
// "1 Datei", "52 Dateien", "100.000 Dateien".
QString fileCountText(qsizetype count);
