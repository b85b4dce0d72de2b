/*
 * Prepares the comparison section of the class report as headings, notes and table rows of plain
 * text, without laying out a page. The chart is recorded apart from that, through a widget, and
 * stays in the input instead of going into the pages.
 */
#include "ComparisonReport.h"

#include "ChartPicture.h"
#include "ClassComparison.h"
#include "ComparisonChart.h"
#include "ComparisonColumns.h"

#include <QDir>

QPicture comparisonChartPicture(const ClassComparison &comparison)
{
    ComparisonChart view;
    view.setComparison(comparison.chapters());
    return reportChartPicture(view);
}

ComparisonPages comparisonPages(const ClassResults &later, const ComparisonReportInput &input)
{
    // The earlier reading goes first; swapped, rises would appear as falls. The comparison ends
    // with this function, which is fine since the tables hold finished strings, not references to
    // its rows.
    const ClassComparison comparison(input.earlier, later);
    ComparisonPages pages;
    pages.heading = QStringLiteral("Vergleich mit der früheren Auswertung: %1")
                        .arg(QDir::toNativeSeparators(input.earlierFolder));
    const auto &chapterColumns = ComparisonColumns::chapters();
    pages.chapters = sectionOf(QStringLiteral("Kapitel vorher und nachher"), chapterColumns);
    for (const ChapterComparison &row : comparison.chapters())
        addRow(pages.chapters, chapterColumns, row);
    pages.notes = comparison.caseClashes();

    const auto &questionColumns = ComparisonColumns::questions();
    // Rows keep the order mostRisen() gives; without any, the section still has its heading and
    // header.
    pages.risen = sectionOf(
        QStringLiteral("Vergleich: Fragen, deren Lösungsquote am stärksten gestiegen ist"), questionColumns);
    for (const QuestionComparison &question : comparison.mostRisen())
        addRow(pages.risen, questionColumns, question);
    pages.fallen = sectionOf(
        QStringLiteral("Vergleich: Fragen, deren Lösungsquote am stärksten gesunken ist"), questionColumns);
    for (const QuestionComparison &question : comparison.mostFallen())
        addRow(pages.fallen, questionColumns, question);
    return pages;
}
