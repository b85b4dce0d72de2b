#include "ResultChart.h"

#include "BarMark.h"
#include "Branding.h"
#include "ChapterScores.h"
#include "Fonts.h"
#include "KeyboardFocus.h"
#include "QuestionCatalogue.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QValueAxis>

namespace {

const QColor Navy(0, 0, 128);
const QColor Cream(255, 251, 240);
constexpr int Margin = 10;
constexpr qreal MarkZ = 100; // above the bars and the grid

QFont labelFont()
{
    return Fonts::arial(11);
}

} // namespace

// The chart goes to the view's constructor: a chart given later with setChart() would
// leave the view's own first chart undeleted.
ResultChart::ResultChart(QWidget *parent)
    : QChartView(new QChart, parent), m_series(new QBarSeries), m_bars(new QBarSet(QString())),
      m_labelAxis(new QBarCategoryAxis), m_valueAxis(new QValueAxis)
{
    m_bars->setColor(Navy);
    m_bars->setBorderColor(Navy);
    m_series->setObjectName(QStringLiteral("Series1"));
    m_series->append(m_bars);
    m_series->setBarWidth(0.6);

    QChart *chart = this->chart();
    chart->setAnimationOptions(QChart::NoAnimation); // the snapshot must show the final picture
    chart->setTitle(QStringLiteral("Quorvel-Auswertung"));
    chart->setTitleFont(Fonts::arial(15, true));
    chart->setTitleBrush(Navy);
    chart->setBackgroundBrush(Cream);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(QMargins(Margin, Margin, Margin, Margin));
    chart->legend()->hide();
    chart->addSeries(m_series);

    m_labelAxis->setLabelsFont(labelFont());
    m_labelAxis->setGridLineVisible(false);
    m_labelAxis->setTruncateLabels(false); // every label fits its category; never show "..."
    chart->addAxis(m_labelAxis, Qt::AlignBottom);
    m_series->attachAxis(m_labelAxis);

    m_valueAxis->setRange(0, 100);
    m_valueAxis->setTickCount(11);
    m_valueAxis->setMinorTickCount(0);
    m_valueAxis->setLabelFormat(QStringLiteral("%d %%"));
    m_valueAxis->setLabelsFont(labelFont());
    chart->addAxis(m_valueAxis, Qt::AlignLeft);
    m_series->attachAxis(m_valueAxis);

    m_foot = new QGraphicsSimpleTextItem(Branding::publisherNotice(), chart);
    m_foot->setFont(Fonts::arial(11));
    m_foot->setBrush(Qt::black);

    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    // The view takes the keyboard focus; a screen reader names it by the title and reads
    // the bars from its description.
    setAccessibleName(chart->title());
    connect(chart, &QChart::plotAreaChanged, this, &ResultChart::placeMarks);
}

void ResultChart::addBar(qreal value, const QString &label, bool confirmed)
{
    m_bars->append(value);
    m_labelAxis->append(label);
    const QString valueText =
        confirmed ? QStringLiteral("%1 %").arg(qRound(value)) : QStringLiteral("nicht bearbeitet");
    auto *mark = new BarMark(label, valueText, labelFont(), chart());
    mark->setZValue(MarkZ);
    m_marks.append(mark);
    placeMarks();

    const QString bar = label + QStringLiteral(": ") + valueText;
    setAccessibleDescription(
        accessibleDescription().isEmpty() ? bar : accessibleDescription() + QStringLiteral(", ") + bar);
}

void ResultChart::showChapters(const ChapterScores &scores, const TAnswerRecord &record)
{
    for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
        addBar(qreal(scores.ChapterPercent(chapter)), QuestionCatalogue::chartLabel(chapter),
               record.isCompleted(chapter));
}

QList<qreal> ResultChart::values() const
{
    QList<qreal> result;
    for (int i = 0; i < m_bars->count(); ++i)
        result.append(m_bars->at(i));
    return result;
}

QStringList ResultChart::labels() const
{
    return m_labelAxis->categories();
}

QStringList ResultChart::markTexts() const
{
    QStringList texts;
    for (const BarMark *mark : m_marks)
        texts.append(mark->text());
    return texts;
}

QList<QRectF> ResultChart::markBoxes() const
{
    QList<QRectF> boxes;
    for (const BarMark *mark : m_marks)
        boxes.append(mark->mapRectToScene(mark->boxRect()));
    return boxes;
}

QString ResultChart::footText() const
{
    return m_foot->text();
}

void ResultChart::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event); // sizes the chart to the view
    layOut();
}

// The chart is a stop of the Tab key; it shows the focus like the buttons beside it.
void ResultChart::paintEvent(QPaintEvent *event)
{
    QChartView::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(viewport());
        KeyboardFocus::drawFocusFrame(&painter, viewport()->rect(), palette());
    }
}

void ResultChart::focusInEvent(QFocusEvent *event)
{
    QChartView::focusInEvent(event);
    viewport()->update();
}

void ResultChart::focusOutEvent(QFocusEvent *event)
{
    QChartView::focusOutEvent(event);
    viewport()->update();
}

// The plot area is fixed rather than left to the chart: above a full bar it keeps room
// for that bar's mark below the title, and below the labels room for the foot line.
void ResultChart::layOut()
{
    const QRectF area = chart()->rect();
    const QFontMetricsF labels(labelFont());
    const QFontMetricsF title(chart()->titleFont());
    const QFontMetricsF foot(m_foot->font());

    const qreal top = Margin + title.height() + 6 + BarMark::heightAbove(labelFont()) + 4;
    const qreal left = Margin + labels.horizontalAdvance(QStringLiteral("100 %")) + 14;
    const qreal footTop = area.height() - Margin - foot.height();
    const qreal bottom = footTop - 8 - labels.height() - 14;
    const qreal right = area.width() - Margin - 6;
    chart()->setPlotArea(QRectF(QPointF(left, top), QPointF(right, bottom)));

    m_foot->setPos(std::round((area.width() - m_foot->boundingRect().width()) / 2), footTop);
}

void ResultChart::placeMarks()
{
    for (qsizetype i = 0; i < m_marks.size(); ++i)
        m_marks[i]->setPos(chart()->mapToPosition(QPointF(qreal(i), m_bars->at(i)), m_series));
}
