#pragma once

#include "ChapterSpread.h"

#include <QChartView>
#include <QString>

class QBarCategoryAxis;
class QValueAxis;

// The class per chapter as a box plot of the percentages of those who confirmed it, each
// chapter's label with the number of them underneath. The groups of a class (its
// subfolders) can stand side by side instead, a box each, named in the legend. Also drawn
// into the PDF report.
class ChapterChart : public QChartView
{
    Q_OBJECT

public:
    explicit ChapterChart(QWidget *parent = nullptr);

    void setSpread(const ChapterSpread &spread); // the class as one
    void setGroups(const NamedSpreads &groups); // side by side, in their order

    QStringList categories() const; // the labels under the boxes

    // The fill of the index-th of count boxes side by side: the class's blue first, the
    // others spread around the colour wheel at its saturation and brightness.
    static QColor boxColour(int index, int count);

private:
    void draw(const NamedSpreads &spreads, bool named);
    void fitLabels(); // as large as the plot's width lets every label be drawn whole

    QBarCategoryAxis *m_categories;
    QValueAxis *m_values;
};
