#pragma once

#include "ColumnTableModel.h"
#include "GroupColumns.h"

#include <QWidget>

class ChapterChart;
class ChapterTableModel;
class ClassResults;
class QCheckBox;
class QTableView;
class TotalHistogram;

// The "Kapitel" tab: the figures per chapter beside the box plot of the chapters'
// percentages (or the groups' figures and boxes side by side), the histogram of the totals
// under it.
class ChaptersTab : public QWidget
{
    Q_OBJECT

public:
    explicit ChaptersTab(const ClassResults &results, QWidget *parent = nullptr);

    // Draws the class's current figures; groups side by side only where it has groups.
    void refresh(bool hasGroups);
    // Whether the groups stand side by side, so their figures are wanted.
    bool showsGroups() const;
    // The figures per group, worked out beside the window's thread (BackgroundFigures).
    void showGroupFigures(const std::vector<GroupColumns::Row> &rows);

Q_SIGNALS:
    // The groups were put side by side: their figures are wanted for the class as it is.
    void groupFiguresWanted();

private:
    void refreshChart();

    const ClassResults &m_results;
    ChapterTableModel *m_chapters;
    ColumnTableModel<GroupColumns::Row> *m_groups; // the figures per group, side by side
    QTableView *m_chapterTable;
    QCheckBox *m_sideBySide;
    ChapterChart *m_chart;
    TotalHistogram *m_histogram;
    bool m_hasGroups = false;
};
