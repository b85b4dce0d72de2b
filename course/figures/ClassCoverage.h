#pragma once

#include <QString>

class ClassResults;
struct ParticipantFilter;

// What an export covers, in one German sentence: "52 Dateien ausgewertet, 1 nicht
// auswertbar." After a cancelled reading it says first that only the files read so far
// are in it.
QString coverageText(const ClassResults &results, bool partial);

// "Keine Antwortdateien in <folder> gefunden.": nothing to evaluate, so nothing is exported.
QString noAnswerFilesText(const QString &folder);

// "Keine Antwortdatei passt zum Filter „zzz“.": the filter takes none of the usable files,
// so there is nothing to show or export.
QString noMatchText(const ParticipantFilter &filter);

// After a reading cancelled before any file was read: nothing to export, and the folder
// may well hold answer files.
QString nothingReadText();

// "1 Datei", "52 Dateien".
QString fileCountText(qsizetype count);
