#include "ChapterChart.h"

#include "ChapterSpread.h"
#include "Fonts.h"
#include "QuestionCatalogue.h"

#include <QBarCategoryAxis>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QValueAxis>

ChapterChart::ChapterChart(QWidget *parent)
    : QChartView(parent), m_series(new QBoxPlotSeries), m_categories(new QBarCategoryAxis)
{
    setAccessibleName(QStringLiteral("Kapitel im Überblick"));
    setRenderHint(QPainter::Antialiasing);

    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation); // the report draws it right away
    chart->setTitle(QStringLiteral("Ergebnisse je Kapitel (Prozent)"));
    chart->setTitleFont(Fonts::arial(15, true));
    chart->legend()->hide();
    chart->addSeries(m_series);

    m_categories->setLabelsFont(Fonts::arial(10));
    m_categories->setTruncateLabels(false); // "Über- und Einblick" must read in full
    chart->addAxis(m_categories, Qt::AlignBottom);
    m_series->attachAxis(m_categories);

    auto *values = new QValueAxis;
    values->setRange(0, 100);
    values->setTickCount(11);
    values->setLabelFormat(QStringLiteral("%d %"));
    values->setLabelsFont(Fonts::arial(11));
    chart->addAxis(values, Qt::AlignLeft);
    m_series->attachAxis(values);

    setChart(chart);
    setSpread(ChapterSpread());
}

void ChapterChart::setSpread(const ChapterSpread &spread)
{
    m_series->clear();
    QStringList labels;
    for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter) {
        const BoxFigures figures = spread.figures(chapter);
        // The count goes under the label so that a box drawn from two files is not read
        // like one drawn from two hundred.
        const QString label =
            QStringLiteral("%1<br>n = %2").arg(QuestionCatalogue::chartLabel(chapter)).arg(figures.count);
        labels.append(label);
        auto *box = new QBoxSet(figures.minimum, figures.lowerQuartile, figures.median, figures.upperQuartile,
                                figures.maximum, label);
        if (figures.count == 0) {
            // Nobody confirmed the chapter: nothing to draw, only the count under the label.
            box->setPen(QPen(Qt::transparent));
            box->setBrush(Qt::NoBrush);
        } else {
            box->setBrush(QColor(0x4f, 0x81, 0xbd));
        }
        m_series->append(box);
    }
    m_categories->setCategories(labels);
}

QStringList ChapterChart::categories() const
{
    return m_categories->categories();
}
