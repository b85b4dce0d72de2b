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
