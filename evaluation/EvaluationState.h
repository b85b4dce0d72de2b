#pragma once

#include "AnswerRecord.h"
#include "ChapterScores.h"
#include "DetailReport.h"

#include <QString>

// What the evaluation program's windows share for one run. The windows get it handed
// in; none of them owns answer data.
struct EvaluationState {
    TAnswerRecord record;      // read once at the first activation, never written
    ChapterScores scores;      // of the completed chapters
    QString AnswerFileName;    // full path chosen in the open dialog
    QString fileToOpen;        // named on the command line: opened without the dialog
    bool FirstActivation = false;
    bool SavePicture = false;  // the participant asked for the snapshot picture
    DetailReport DetailReportFile; // open only while the review menu is shown
};
