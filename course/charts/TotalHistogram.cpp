#include "TotalHistogram.h"

#include "ChapterChart.h"
#include "ChapterSpread.h"
#include "Fonts.h"
#include "ParticipantResult.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QValueAxis>

#include <algorithm>

TotalHistogram::TotalHistogram(QWidget *parent)
    : QChartView(new QChart, parent), m_bars(new QBarSet(QStringLiteral("Teilnehmer"))), m_counts(new QValueAxis)
{
    setAccessibleName(QStringLiteral("Verteilung der Gesamtergebnisse"));
    setRenderHint(QPainter::Antialiasing);

    auto *series = new QBarSeries;
    series->setBarWidth(1.0); // bars that touch: neighbouring ranges of one scale
    m_bars->setBrush(ChapterChart::boxColour(0, 1));
    series->append(m_bars);

    QChart *chart = QChartView::chart();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(QStringLiteral("Verteilung der Gesamtergebnisse"));
    chart->setTitleFont(Fonts::arial(13, true));
    chart->setMargins(QMargins(8, 0, 8, 0)); // the bars take the little height below the box plot
    chart->legend()->hide();
    chart->addSeries(series);

    QStringList ranges;
    for (int bin = 0; bin < ChapterSpread::BinCount; ++bin)
        ranges.append(bin + 1 < ChapterSpread::BinCount ? QStringLiteral("%1–%2").arg(bin * 10).arg(bin * 10 + 9)
                                                        : QStringLiteral("%1–100").arg(bin * 10));
    auto *percents = new QBarCategoryAxis;
    percents->setCategories(ranges);
    percents->setLabelsFont(Fonts::arial(10));
    percents->setTruncateLabels(false); // a range cut to "10–…" says nothing
    percents->setTitleFont(Fonts::arial(11));
    chart->addAxis(percents, Qt::AlignBottom);
    series->attachAxis(percents);

    m_counts->setLabelFormat(QStringLiteral("%d"));
    m_counts->setLabelsFont(Fonts::arial(11));
    m_counts->setTickType(QValueAxis::TicksDynamic);
    m_counts->setTickAnchor(0);
    chart->addAxis(m_counts, Qt::AlignLeft);
    series->attachAxis(m_counts);

    setSpread(ChapterSpread());
}

void TotalHistogram::setSpread(const ChapterSpread &spread)
{
    const auto bins = spread.bins(AllChapters);
    QList<qreal> counts(bins.begin(), bins.end());
    m_bars->remove(0, m_bars->count());
    m_bars->append(counts);

    // Whole participants on the count axis, in at most five steps of 1, 2, 5, 10, 20, 50 …
    const int most = std::max(1, *std::max_element(bins.begin(), bins.end()));
    static constexpr int Steps[] = {1, 2, 5};
    int step = 1;
    for (int index = 1, decade = 1; most > 5 * step; ++index) {
        if (index % 3 == 0)
            decade *= 10;
        step = Steps[index % 3] * decade;
    }
    m_counts->setTickInterval(step);
    const int top = (most + step - 1) / step * step;
    m_counts->setRange(0, top);
    chart()->axes(Qt::Horizontal).constFirst()->setTitleText(
        QStringLiteral("Gesamt in Prozent, n = %1").arg(spread.figures(AllChapters).count));
}
