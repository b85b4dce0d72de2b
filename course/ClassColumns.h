#pragma once

#include "ClassReading.h"
#include "ExportColumns.h"
#include "ItemAnalysis.h"
#include "ParticipantResult.h"

// The columns of every table the course overview shows and exports, each defined once.
namespace ClassColumns {

// One row per usable file: Datei, the six chapter percentages (empty where not confirmed),
// Bearbeitet, Gesamt.
const ExportColumns<ParticipantResult> &participants();

// One row per question: Frage, Teilnehmer, Lösungsquote, Trennschärfe, then the share
// answered right of each option a to d.
const ExportColumns<QuestionStatistics> &questions();
enum QuestionColumn { QuestionName, QuestionParticipants, Facility, Discrimination, FirstShare };

// The item CSV: one row per option of every question, Kapitel, Frage, Antwort, Ankreuzen,
// Teilnehmer, Richtig, Anteil.
struct OptionRow {
    const QuestionStatistics &question;
    int letterIndex; // 0 to 3 for a to d
};
const ExportColumns<OptionRow> &options();

// The files that could not be used: Datei, Grund.
const ExportColumns<UnusableFile> &unusable();

} // namespace ClassColumns
