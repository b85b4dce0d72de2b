#pragma once

#include "ClassResults.h"
#include "ReportTable.h"

#include <QPicture>

class ClassComparison;

// What the class report needs to compare the class with an earlier reading of it: a copy
// of that reading, so that the window's may change while the report is drawn.
struct ComparisonReportInput {
    ClassResults earlier;
    QString earlierFolder;
    QPicture chart; // comparisonChartPicture() of the comparison
};

// The chart of each chapter's mean before and after, as the report shows it. Runs on the
// window's thread, as chapterChartPicture().
QPicture comparisonChartPicture(const ClassComparison &comparison);

// The report's comparison section: a page with the chapter table, the chart and notes on
// files left unpaired, then the questions whose Lösungsquote rose most and fell most.
struct ComparisonPages {
    QString heading;
    TableSection chapters;
    QStringList notes;
    TableSection risen;
    TableSection fallen;
};
ComparisonPages comparisonPages(const ClassResults &later, const ComparisonReportInput &input);
