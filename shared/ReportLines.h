#pragma once

#include "AnswerRecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The detail report: Windows-1252 lines, each ended by CR LF.

// The four lines every report starts with.
QStringList detailReportHeader();

// Takes one line of a chapter's block; false stops the block there.
using ReportLineSink = std::function<bool(const QString &line)>;

// Hears, per option, whether it is answered right, as its question is reached.
using OptionJudgement = std::function<void(int option, bool right)>;

// One chapter's block for a record: the heading, then per question its collapsed review
// caption, "Antwort x" for every option answered wrong (a to d) and an empty line. Each
// option is judged just before its own line would follow. Returns false once `take`
// refuses a line, with nothing given or judged after it.
bool walkChapterReport(int chapter, const TAnswerRecord &record, const ReportLineSink &take,
                       const OptionJudgement &judged = {});

// The whole block as lines.
QStringList chapterReportLines(int chapter, const TAnswerRecord &record);

// One line as stored in the file.
QByteArray reportLineBytes(const QString &line);
