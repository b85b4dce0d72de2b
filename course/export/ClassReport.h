#pragma once

#include "ClassCoverage.h"
#include "ClassResults.h"

#include <QPicture>
#include <QString>

#include <functional>
#include <memory>

struct ComparisonReportInput;

// What the class report shows: a copy of the class, so that the window's class may change
// while the report is drawn beside it.
struct ClassReportInput {
    ClassResults results;
    QString folder;
    ReadingState state;
    QPicture chart;     // chapterChartPicture() of the class
    QPicture histogram; // totalHistogramPicture() of the class
    // An earlier reading to compare with: the report gains a comparison section.
    std::shared_ptr<const ComparisonReportInput> comparison = {};
};

// The chart per chapter as the report shows it. Charts are widgets, so this runs on the
// window's thread; the report itself may be drawn on any thread.
QPicture chapterChartPicture(const ChapterSpread &spread);
QPicture totalHistogramPicture(const ChapterSpread &spread); // the same of the totals' histogram

// Called between rows with the work done and the work to do; false stops the report.
using ReportProgress = std::function<bool(int done, int total)>;

// The class report as PDF on A4 pages: the summary with the chapter figures and both charts,
// the figures per group where the class has groups, the table of files, the item analysis,
// the glossary and the files that could not be used, each page with its heading, what the
// report covers and its number. Rows take the height their text needs and never run into
// the page's foot. Saved with FileSaving::save, so a failure leaves no cut-off file; false
// when it could not be written or was stopped.
bool writeClassReport(const QString &path, const ClassReportInput &input, const ReportProgress &progress = {});
