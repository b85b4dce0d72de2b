#include "ChapterChart.h"

#include "Fonts.h"
#include "QuestionCatalogue.h"

#include <QBarCategoryAxis>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QFontMetricsF>
#include <QLegend>
#include <QLocale>
#include <QValueAxis>

#include <algorithm>

namespace {

constexpr int LabelPixels = 10;        // the chapters' labels where the plot is wide enough
constexpr int SmallestLabelPixels = 8; // and where it is not
constexpr qsizetype CountsPerLine = 2;

// A long chapter name on two lines, broken at the space or hyphen that makes the longer line
// shortest, so that the name fits under its boxes at small window sizes too.
QString twoLines(const QString &label)
{
    constexpr qsizetype Short = 10; // "Abschluss", "Steuerung" stay whole
    if (label.size() <= Short)
        return label;
    qsizetype best = -1;
    qsizetype bestLength = label.size();
    for (qsizetype at = 1; at + 1 < label.size(); ++at) {
        if (label.at(at) != u' ' && label.at(at) != u'-')
            continue;
        const qsizetype first = label.at(at) == u'-' ? at + 1 : at; // the hyphen stays on the first line
        const qsizetype longer = std::max(first, label.size() - at - 1);
        if (longer < bestLength) {
            best = at;
            bestLength = longer;
        }
    }
    if (best < 0)
        return label;
    return label.at(best) == u'-' ? label.left(best + 1) + QStringLiteral("<br>") + label.mid(best + 1)
                                  : label.left(best) + QStringLiteral("<br>") + label.mid(best + 1);
}

} // namespace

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

    m_categories->setLabelsFont(Fonts::arial(LabelPixels));
    m_categories->setTruncateLabels(false); // "Über- und Einblick" must read in full
    chart->addAxis(m_categories, Qt::AlignBottom);

    m_values->setRange(0, 100);
    m_values->setTickCount(11);
    m_values->setLabelFormat(QStringLiteral("%d %"));
    m_values->setLabelsFont(Fonts::arial(11));
    chart->addAxis(m_values, Qt::AlignLeft);

    // The plot's width decides the labels' size; their height does not change the width.
    connect(chart, &QChart::plotAreaChanged, this, &ChapterChart::fitLabels);
    setSpread(ChapterSpread());
}

void ChapterChart::fitLabels()
{
    // A label wider than its chapter's share of the plot would not be drawn at all.
    const qreal room = chart()->plotArea().width() / QuestionCatalogue::ChapterCount - 2;
    int pixels = LabelPixels;
    for (; pixels > SmallestLabelPixels; --pixels) {
        const QFontMetricsF metrics(Fonts::arial(pixels));
        qreal widest = 0;
        for (const QString &label : m_categories->categories())
            for (const QString &line : label.split(QStringLiteral("<br>")))
                widest = std::max(widest, metrics.horizontalAdvance(line));
        if (widest <= room)
            break;
    }
    if (m_categories->labelsFont().pixelSize() != pixels)
        m_categories->setLabelsFont(Fonts::arial(pixels));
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

void ChapterChart::setGroups(const NamedSpreads &groups)
{
    // The largest groups (the most participants over the six chapters), kept in their order.
    std::vector<std::pair<int, std::size_t>> bySize;
    bySize.reserve(groups.size());
    for (std::size_t group = 0; group < groups.size(); ++group) {
        int size = 0;
        for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
            size += groups[group].second->count(chapter);
        bySize.emplace_back(size, group);
    }
    const auto shown = std::min(bySize.size(), std::size_t(MostGroups));
    std::partial_sort(bySize.begin(), bySize.begin() + std::ptrdiff_t(shown), bySize.end(),
                      [](const auto &a, const auto &b) {
                          return a.first > b.first || (a.first == b.first && a.second < b.second);
                      });
    bySize.resize(shown);
    std::sort(bySize.begin(), bySize.end(), [](const auto &a, const auto &b) { return a.second < b.second; });
    std::vector<Drawn> boxes;
    boxes.reserve(shown);
    for (const auto &[size, group] : bySize)
        boxes.push_back(drawn(groups[group].first, *groups[group].second));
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
        // Two counts a line at most, so that many groups keep the label narrow.
        QStringList lines;
        for (qsizetype first = 0; first < counts.size(); first += CountsPerLine)
            lines.append(counts.mid(first, CountsPerLine).join(QStringLiteral(" / ")));
        labels.append(QStringLiteral("%1<br>n = %2")
                          .arg(twoLines(QuestionCatalogue::chartLabel(chapter)),
                               lines.isEmpty() ? QStringLiteral("0") : lines.join(QStringLiteral("<br>"))));
    }
    m_categories->setCategories(labels);
    fitLabels();

    int index = 0;
    for (const Drawn &drawnBox : boxes) {
        auto *series = new QBoxPlotSeries;
        series->setName(drawnBox.name);
        series->setBrush(boxColour(index++, int(boxes.size()))); // the legend's marker
        for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter) {
            const BoxFigures &figures = drawnBox.chapters[std::size_t(chapter - 1)];
            auto *box = new QBoxSet(figures.minimum, figures.lowerQuartile, figures.median,
                                    figures.upperQuartile, figures.maximum, labels.at(chapter - 1));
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
