#pragma once

#include <QString>

class ClassResults;

// What an export covers, in one German sentence: "52 Dateien ausgewertet, 1 nicht
// auswertbar." After a cancelled reading it says first that only the files read so far
// are in it.
QString coverageText(const ClassResults &results, bool partial);

// "Keine Antwortdateien in <folder> gefunden.": nothing to evaluate, so nothing is exported.
QString noAnswerFilesText(const QString &folder);

// "1 Datei", "52 Dateien".
QString fileCountText(qsizetype count);
