#pragma once

#include "AnswerRecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The detail report: Windows-1252 lines, each ended by CR LF.

// The four lines every report starts with.
QStringList detailReportHeader();

// A question's line in a chapter block: its review caption with every blank run collapsed.
QString questionReportLine(int chapter, int question);

// The line that names an option answered wrong: "Antwort a" to "Antwort d".
QString wrongAnswerLine(int option);

// One chapter's block for a record: the heading, then per question its collapsed review
// caption, "Antwort x" for every option answered wrong (a to d) and an empty line.
QStringList chapterReportLines(int chapter, const TAnswerRecord &record);

// One line as stored in the file.
QByteArray reportLineBytes(const QString &line);
