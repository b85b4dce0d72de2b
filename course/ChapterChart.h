#pragma once

#include <QChartView>

class ChapterSpread;
class QBarCategoryAxis;
class QBoxPlotSeries;

// The class per chapter as a box plot of the percentages of those who confirmed it, each
// chapter's label with the number of them underneath. Also drawn into the PDF report.
class ChapterChart : public QChartView
{
    Q_OBJECT

public:
    explicit ChapterChart(QWidget *parent = nullptr);

    void setSpread(const ChapterSpread &spread);

    QStringList categories() const; // the labels under the boxes
    QBoxPlotSeries *series() const { return m_series; }

private:
    QBoxPlotSeries *m_series;
    QBarCategoryAxis *m_categories;
};
