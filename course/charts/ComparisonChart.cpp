#include "ComparisonChart.h"

#include "ChapterChart.h"
#include "Fonts.h"
#include "QuestionCatalogue.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QLegend>
#include <QValueAxis>

ComparisonChart::ComparisonChart(QWidget *parent)
    : QChartView(new QChart, parent), m_categories(new QBarCategoryAxis), m_values(new QValueAxis),
      m_before(new QBarSet(QStringLiteral("Vorher"))), m_after(new QBarSet(QStringLiteral("Nachher")))
{
    setAccessibleName(QStringLiteral("Kapitel vorher und nachher"));
    setRenderHint(QPainter::Antialiasing);

    QChart *chart = QChartView::chart();
    chart->setAnimationOptions(QChart::NoAnimation); // the report draws it right away
    chart->setTitle(QStringLiteral("Mittelwert je Kapitel vorher und nachher (Prozent)"));
    chart->setTitleFont(Fonts::arial(15, true));
    chart->legend()->setFont(Fonts::arial(11));
    chart->legend()->setAlignment(Qt::AlignBottom);

    m_categories->setLabelsFont(Fonts::arial(10));
    m_categories->setTruncateLabels(false);
    chart->addAxis(m_categories, Qt::AlignBottom);
    m_values->setRange(0, 100);
    m_values->setTickCount(6); // every 20 %: the tab gives the chart less height than the box plot
    m_values->setLabelFormat(QStringLiteral("%d %"));
    m_values->setLabelsFont(Fonts::arial(11));
    chart->addAxis(m_values, Qt::AlignLeft);

    // Before in grey, after in the class's blue of the box plot.
    m_before->setColor(QColor(0xa6, 0xa6, 0xa6));
    m_after->setColor(ChapterChart::boxColour(0, 1));
    auto *series = new QBarSeries;
    series->append(m_before);
    series->append(m_after);
    chart->addSeries(series);
    series->attachAxis(m_categories);
    series->attachAxis(m_values);
    setComparison({});
}

void ComparisonChart::setComparison(const std::vector<ChapterComparison> &chapters)
{
    QStringList labels;
    QList<qreal> before;
    QList<qreal> after;
    for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter) {
        const ChapterComparison none{chapter};
        const ChapterComparison &figures =
            std::size_t(chapter) <= chapters.size() ? chapters[std::size_t(chapter - 1)] : none;
        labels.append(QStringLiteral("%1<br>Paare = %2")
                          .arg(QuestionCatalogue::chartLabel(chapter))
                          .arg(figures.pairs));
        before.append(figures.before().value_or(0));
        after.append(figures.after().value_or(0));
    }
    m_categories->setCategories(labels);
    m_before->remove(0, m_before->count());
    m_before->append(before);
    m_after->remove(0, m_after->count());
    m_after->append(after);
}

QStringList ComparisonChart::categories() const
{
    return m_categories->categories();
}

QList<qreal> ComparisonChart::means(bool after) const
{
    const QBarSet *set = after ? m_after : m_before;
    QList<qreal> values;
    for (int index = 0; index < set->count(); ++index)
        values.append(set->at(index));
    return values;
}
