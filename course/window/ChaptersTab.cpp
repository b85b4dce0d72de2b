/*
 * Lays out the chapter table beside two charts and switches table and box plot between the whole
 * class and its groups. refresh() and the check box both lead to refreshChart(), which picks the
 * table's model and the chart's data. The group rows come separately: the tab asks for them with a
 * signal and receives them in showGroupFigures().
 */
#include "ChaptersTab.h"

#include "ChapterChart.h"
#include "ChapterTableModel.h"
#include "ClassResults.h"
#include "TableViews.h"
#include "TotalHistogram.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

// The results are kept by reference and read again at each refresh, so they must outlive the tab.
// Both table models are children of the tab, because a view doesn't own its model.
ChaptersTab::ChaptersTab(const ClassResults &results, QWidget *parent)
    : QWidget(parent), m_results(results), m_chapters(new ChapterTableModel(this)),
      m_groups(new ColumnTableModel<GroupColumns::Row>(GroupColumns::columns(), this)),
      m_chapterTable(newTableView("ChapterTable", QStringLiteral("Kennzahlen je Kapitel"))),
      m_sideBySide(new QCheckBox(QStringLiteral("Gr&uppen nebeneinander"))), m_chart(new ChapterChart),
      m_histogram(new TotalHistogram)
{
    // Both charts get the width their labels need.
    m_chapterTable->setSortingEnabled(false);
    m_chapterTable->setModel(m_chapters);
    m_chapterTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Limits how many rows are measured for the column widths, so many groups don't slow each
    // resize.
    m_chapterTable->horizontalHeader()->setResizeContentsPrecision(MeasuredRows); // seven rows a group

    auto *boxes = new QWidget;
    auto *boxesLayout = new QVBoxLayout(boxes);
    boxesLayout->setContentsMargins(0, 0, 0, 0);
    m_sideBySide->setObjectName(QStringLiteral("GroupsSideBySide"));
    m_sideBySide->setAccessibleName(QStringLiteral("Gruppen nebeneinander"));
    m_sideBySide->setToolTip(
        QStringLiteral("Für jede Gruppe eigene Kennzahlen und Kästen, in der Legende benannt"));
    // Matches m_hasGroups, which starts false; refresh() shows the box once the class has groups.
    m_sideBySide->hide();
    // The table switches at once and shows the group rows it last had until the new ones arrive.
    connect(m_sideBySide, &QCheckBox::toggled, this, [this](bool sideBySide) {
        refreshChart();
        if (sideBySide)
            Q_EMIT groupFiguresWanted();
    });
    boxesLayout->addWidget(m_sideBySide);
    m_chart->setObjectName(QStringLiteral("ChapterChart"));
    m_chart->setFocusPolicy(Qt::StrongFocus);
    boxesLayout->addWidget(m_chart, 1);

    auto *charts = new QSplitter(Qt::Vertical);
    charts->addWidget(boxes);
    m_histogram->setObjectName(QStringLiteral("TotalHistogram"));
    m_histogram->setFocusPolicy(Qt::StrongFocus);
    charts->addWidget(m_histogram);
    charts->setStretchFactor(0, 3);
    charts->setStretchFactor(1, 2);

    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(m_chapterTable);
    splitter->addWidget(charts);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    setFocusProxy(m_chart);
}

void ChaptersTab::refresh(bool hasGroups)
{
    if (hasGroups != m_hasGroups) {
        m_hasGroups = hasGroups;
        m_sideBySide->setVisible(hasGroups);
    }
    refreshChart();
    // The histogram shows the whole class, also while the groups stand side by side.
    m_histogram->setSpread(m_results.spread());
}

bool ChaptersTab::showsGroups() const
{
    // The box keeps its tick while hidden, so the tick alone isn't enough. If the groups go and
    // come back, the side by side view returns with them.
    return m_sideBySide->isChecked() && m_hasGroups;
}

void ChaptersTab::showGroupFigures(const std::vector<GroupColumns::Row> &rows)
{
    m_groups->setRows(rows);
}

void ChaptersTab::refreshChart()
{
    // Side by side, the table too gives each group's figures, in the legend's order.
    if (showsGroups()) {
        m_chart->setGroups(m_results.groupSpreads());
        m_chapterTable->setModel(m_groups);
        m_chapterTable->setAccessibleName(QStringLiteral("Kennzahlen je Gruppe und Kapitel"));
    } else {
        m_chart->setSpread(m_results.spread());
        // The chapter rows are renewed only in this branch. They may grow old while the groups are
        // shown, but switching back passes through here before the table gets them.
        m_chapters->setResults(m_results);
        m_chapterTable->setModel(m_chapters);
        m_chapterTable->setAccessibleName(QStringLiteral("Kennzahlen je Kapitel"));
    }
}
