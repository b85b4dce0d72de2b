#include "Benchmarks.h"

#include "AnswerFile.h"
#include "BenchFixture.h"
#include "ChapterScores.h"
#include "DetailReport.h"
#include "MonotonicClock.h"
#include "QuestionCatalogue.h"
#include "ReportLines.h"
#include "Samples.h"
#include "TableRow.h"

namespace {

void writeFullReport(const QString &fileName, const TAnswerRecord &record)
{
    DetailReport report;
    if (report.open(fileName) != 0)
        qFatal("cannot create the detail report");
    for (const QString &line : detailReportHeader())
        report.writeLine(line);
    for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
        for (const QString &line : chapterReportLines(chapter, record))
            report.writeLine(line);
    report.close();
}

} // namespace

void runFileBenchmarks(const BenchFixture &fixture, int runs)
{
    const QString saved = fixture.path(QStringLiteral("Gespeichert.dat"));
    const Samples save = Samples::collect(runs, [&] {
        return timedNs([&] {
            if (writeAnswerFile(saved, fixture.record()) != AnswerFileResult::Ok)
                qFatal("cannot save the answer file");
        });
    });
    TableRow::withinFrame("Quiz: save the answer file", save.medianMs()).print();

    const Samples readAndScore = Samples::collect(runs, [&] {
        return timedNs([&] {
            TAnswerRecord record;
            ChapterScores scores;
            if (readAnswerFile(fixture.answerFile(), record) != AnswerFileResult::Ok)
                qFatal("cannot read the answer file");
            scores.scoreCompletedChapters(record);
        });
    });
    TableRow::withinFrame("Evaluation: read and score the answer file", readAndScore.medianMs()).print();

    const QString reportName = fixture.path(QStringLiteral("Quorvel-Detail.txt"));
    const Samples report = Samples::collect(
        runs, [&] { return timedNs([&] { writeFullReport(reportName, fixture.record()); }); });
    TableRow::withinFrame("Evaluation: write the full detail report (six chapters)", report.medianMs())
        .print();
}
