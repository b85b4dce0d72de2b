#include "ChapterChart.h"

#include "Fonts.h"
#include "QuestionCatalogue.h"

#include <QBarCategoryAxis>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QLegend>
#include <QLocale>
#include <QValueAxis>

#include <algorithm>

ChapterChart::ChapterChart(QWidget *parent)
    : QChartView(new QChart, parent), m_categories(new QBarCategoryAxis), m_values(new QValueAxis)
{
    setAccessibleName(QStringLiteral("Kapitel im Überblick"));
    setRenderHint(QPainter::Antialiasing);

    QChart *chart = QChartView::chart();
    chart->setAnimationOptions(QChart::NoAnimation); // the report draws it right away
    chart->setTitleFont(Fonts::arial(15, true));
    chart->legend()->setFont(Fonts::arial(11));
    chart->legend()->setAlignment(Qt::AlignBottom);

    m_categories->setLabelsFont(Fonts::arial(10));
    m_categories->setTruncateLabels(false); // "Über- und Einblick" must read in full
    chart->addAxis(m_categories, Qt::AlignBottom);

    m_values->setRange(0, 100);
    m_values->setTickCount(11);
    m_values->setLabelFormat(QStringLiteral("%d %"));
    m_values->setLabelsFont(Fonts::arial(11));
    chart->addAxis(m_values, Qt::AlignLeft);

    setSpread(ChapterSpread());
}

QColor ChapterChart::boxColour(int index, int count)
{
    const QColor first(0x4f, 0x81, 0xbd);
    return QColor::fromHsv((first.hsvHue() + index * 360 / std::max(count, 1)) % 360, first.hsvSaturation(),
                           first.value());
}

ChapterChart::Drawn ChapterChart::drawn(const QString &name, const ChapterSpread &spread)
{
    Drawn box{name, {}};
    for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
        box.chapters[std::size_t(chapter - 1)] = spread.figures(chapter);
    return box;
}

void ChapterChart::setSpread(const ChapterSpread &spread)
{
    draw({drawn(QString(), spread)}, false, 0);
}

void ChapterChart::setGroups(const QMap<QString, ChapterSpread> &groups)
{
    // The largest groups: the most participants over the six chapters, then by name.
    std::vector<std::pair<int, QMap<QString, ChapterSpread>::const_iterator>> bySize;
    bySize.reserve(std::size_t(groups.size()));
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        int size = 0;
        for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
            size += it.value().count(chapter);
        bySize.emplace_back(size, it);
    }
    const auto shown = std::min(bySize.size(), std::size_t(MostGroups));
    std::partial_sort(bySize.begin(), bySize.begin() + std::ptrdiff_t(shown), bySize.end(),
                      [](const auto &a, const auto &b) { return a.first > b.first; });
    bySize.resize(shown);
    std::sort(bySize.begin(), bySize.end(), [](const auto &a, const auto &b) { return a.second.key() < b.second.key(); });
    std::vector<Drawn> boxes;
    boxes.reserve(shown);
    for (const auto &[size, it] : bySize)
        boxes.push_back(drawn(it.key(), it.value()));
    draw(boxes, true, int(groups.size()));
}

void ChapterChart::draw(const std::vector<Drawn> &boxes, bool named, int groupCount)
{
    if (boxes == m_drawn && named == m_named && groupCount == m_groupCount)
        return;
    m_drawn = boxes;
    m_named = named;
    m_groupCount = groupCount;
    chart()->removeAllSeries();
    chart()->setTitle(groupCount > int(boxes.size())
                          ? QStringLiteral("Ergebnisse je Kapitel (Prozent), die %1 größten von %2 Gruppen")
                                .arg(boxes.size())
                                .arg(QLocale(QLocale::German).toString(groupCount))
                          : QStringLiteral("Ergebnisse je Kapitel (Prozent)"));
    QStringList labels;
    for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter) {
        // The count goes under the label so that a box drawn from two files is not read
        // like one drawn from two hundred; side by side, one count per box in their order.
        QStringList counts;
        for (const Drawn &box : boxes)
            counts.append(QString::number(box.chapters[std::size_t(chapter - 1)].count));
        labels.append(QStringLiteral("%1<br>n = %2")
                          .arg(QuestionCatalogue::chartLabel(chapter),
                               counts.isEmpty() ? QStringLiteral("0") : counts.join(QStringLiteral(" / "))));
    }
    m_categories->setCategories(labels);

    int index = 0;
    for (const Drawn &drawnBox : boxes) {
        auto *series = new QBoxPlotSeries;
        series->setName(drawnBox.name);
        series->setBrush(boxColour(index++, int(boxes.size()))); // the legend's marker
        for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter) {
            const BoxFigures &figures = drawnBox.chapters[std::size_t(chapter - 1)];
            auto *box = new QBoxSet(figures.minimum, figures.lowerQuartile, figures.median, figures.upperQuartile,
                                    figures.maximum, labels.at(chapter - 1));
            if (figures.count == 0) {
                // Nobody confirmed the chapter: nothing to draw, only the count under the label.
                box->setPen(QPen(Qt::transparent));
                box->setBrush(Qt::NoBrush);
            } else {
                box->setBrush(series->brush());
            }
            series->append(box);
        }
        chart()->addSeries(series);
        series->attachAxis(m_categories);
        series->attachAxis(m_values);
    }
    chart()->legend()->setVisible(named);
}

QStringList ChapterChart::categories() const
{
    return m_categories->categories();
}
