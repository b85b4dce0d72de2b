#pragma once

#include "ExportColumns.h"
#include "ItemAnalysis.h"

// The item analysis as the class report prints it: each question named by its text, the
// question's figures as the window's item table shows them, then per option a to d, a line
// each, the share that ticked it (the options to tick marked "✓"), and the same share in the
// upper and in the lower group, which is what gives a reversed key away.
namespace ReportColumns {

const ExportColumns<QuestionStatistics> &questions();

} // namespace ReportColumns
