#pragma once

#include "ChapterFigures.h"
#include "ClassReading.h"
#include "ExportColumns.h"
#include "ItemAnalysis.h"
#include "ParticipantResult.h"

#include <vector>

class ClassResults;

// The columns of every table the course overview shows and exports, each defined once.
namespace ClassColumns {

// One row per usable file: Datei, the six chapter percentages (empty where not confirmed),
// Bearbeitet, Gesamt.
const ExportColumns<ParticipantResult> &participants();

// One row per question: Frage, Teilnehmer, Lösungsquote, Ganz richtig, Trennschärfe,
// Hinweis, then the share that ticked each option a to d, the options to tick marked "✓".
const ExportColumns<QuestionStatistics> &questions();
enum QuestionColumn { QuestionName, QuestionParticipants, Facility, FullyRight, Discrimination, Hint, FirstShare };

// The trainer's key: one row per option of the catalogue, Kapitel, Frage, Antwort, Fragetext,
// Antworttext, Ankreuzen, Erklärung. The texts are the quiz's, blanks collapsed.
struct OptionKey {
    int chapter;
    int question;
    int letterIndex; // 0 to 3 for a to d
};
const ExportColumns<OptionKey> &key();
enum KeyColumn { KeyChapter, KeyQuestion, KeyLetter, KeyQuestionText, KeyOptionText, KeyTick, KeyExplanation };

// The item CSV: one row per option of every question, Kapitel, Frage, Antwort, Ankreuzen,
// Teilnehmer, Richtig, Anteil, then Angekreuzt, Angekreuzt oben, Angekreuzt unten and the
// question's Lösungsquote, Ganz richtig, Trennschärfe, Hinweis, Fragetext, Antworttext.
struct OptionRow {
    const QuestionStatistics &question;
    int letterIndex; // 0 to 3 for a to d
};
const ExportColumns<OptionRow> &options();

// One row per chapter and one "Gesamt": Kapitel, Teilnehmer, Mittelwert, Median,
// Standardabweichung, Alpha, Messfehler.
const ExportColumns<ChapterFigures> &chapters();
std::vector<ChapterFigures> chapterRows(const ClassResults &results); // 1 to 6, then Gesamt

// The files that could not be used: Datei, Grund.
const ExportColumns<UnusableFile> &unusable();

} // namespace ClassColumns
