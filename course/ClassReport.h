#pragma once

#include <QString>

class ClassResults;

// The class report as PDF on A4 pages: the table of files, the chart per chapter, the item
// analysis and the files that could not be used, German headings, numbered pages. Saved with
// FileSaving::save, so a failure leaves no cut-off file; false when it could not be written.
bool writeClassReport(const QString &path, const ClassResults &results, const QString &folder);
