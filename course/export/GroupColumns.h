#pragma once

#include "ChapterFigures.h"
#include "ExportColumns.h"

#include <vector>

class ClassResults;

// The figures per group: for each group (ClassResults::groups()) its chapters 1 to 6 and
// Gesamt, in the columns of the chapter figures (ClassColumns::chapters()) after the group's
// name. The window, the group CSV and the PDF read the same list.
namespace GroupColumns {

struct Row {
    QString group;
    ChapterFigures figures;
};

// Gruppe, Kapitel, Teilnehmer, Mittelwert, Median, Standardabweichung, Alpha, Messfehler.
const ExportColumns<Row> &columns();
std::vector<Row> rows(const ClassResults &results);

} // namespace GroupColumns
