#pragma once

#include "ClassComparison.h"
#include "ExportColumns.h"

// The columns of the comparison of two readings, each table defined once for the window,
// the CSV and the PDF, as ClassColumns defines the class's.
namespace ComparisonColumns {

// One row per participant of either reading: Datei, each chapter's and Gesamt's percent
// before and after (cells as the class table writes them, empty where not confirmed or
// absent), Differenz of the Gesamt percents.
const ExportColumns<ComparedParticipant> &participants();

// One row per chapter and one "Gesamt": Kapitel, Paare, Vorher, Nachher, Differenz,
// Lernzuwachs, Besser, Schlechter.
const ExportColumns<ChapterComparison> &chapters();

// One row per question: Frage, Paare, the Lösungsquote Vorher and Nachher, Differenz, Fragetext.
const ExportColumns<QuestionComparison> &questions();

} // namespace ComparisonColumns
