#pragma once

#include "AnswerRecord.h"

#include <QDateTime>
#include <QString>

// What the learning report is made of: one answer file as it was read.
struct LearningReportInput {
    QString answerFileName; // full path
    QDateTime saved;        // when the answer file was last written
    TAnswerRecord record;
};

// The learning report as PDF on A4 pages: the answer file's name and date, the chapter
// results (with the questions wholly right and what ticking everything reaches) and the
// result chart, then for each chapter every question with an option answered wrong: its
// caption and all four options, each with whether the participant ticked it and the verdict
// in words, a wrong one in bold with its explanation. Every page carries its number. Rows
// take the height their text needs; a question stays whole on one page, a heading never ends
// a page, and a page on which a chapter goes on repeats its heading. Saved with
// FileSaving::save, so a failure leaves no cut-off file; false when it could not be written.
// Draws the chart with its widget, so it needs a QApplication.
bool writeLearningReport(const QString &path, const LearningReportInput &input);

// The input for the answer file at this path, read and dated.
LearningReportInput learningReportInput(const QString &answerFileName, const TAnswerRecord &record);

// Why the report may not be written to this path, as one German sentence, or empty when it
// may: it never replaces an answer file, neither the one it reports on nor any other, not
// even through a link.
QString learningReportRefusal(const QString &reportPath, const QString &answerFileName);

// "Die Datei <path> lässt sich nicht schreiben."
QString unwritableReportText(const QString &path);

// "<answer file's folder>/<its name without extension>-Lernbericht.pdf"
QString proposedLearningReportName(const QString &answerFileName);
