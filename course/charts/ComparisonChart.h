#pragma once

#include "ClassComparison.h"

#include <QChartView>

class QBarCategoryAxis;
class QBarSet;
class QValueAxis;

// Each chapter's mean percent before and after, over its pairs, as two bars side by side;
// the number of pairs under each chapter's name. Also drawn into the PDF report.
class ComparisonChart : public QChartView
{
    Q_OBJECT

public:
    explicit ComparisonChart(QWidget *parent = nullptr);

    void setComparison(const std::vector<ChapterComparison> &chapters); // 1 to 6 first

    QStringList categories() const;
    QList<qreal> means(bool after) const; // per chapter, 0 without pairs

private:
    QBarCategoryAxis *m_categories;
    QValueAxis *m_values;
    QBarSet *m_before;
    QBarSet *m_after;
};
