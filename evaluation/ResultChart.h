#pragma once

#include <QChartView>
#include <QList>
#include <QStringList>

class BarMark;
class ChapterScores;
struct TAnswerRecord;
class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QGraphicsSimpleTextItem;
class QValueAxis;

// The result chart of the evaluation: one navy bar per chapter on a fixed 0-100 % scale,
// the chapter's label under its bar and again, with the bar's percentage or "nicht
// bearbeitet" for a chapter that was not confirmed, in a mark above it, a title and a foot line
// on a cream panel. It starts without bars; the window adds them in chapter order.
class ResultChart : public QChartView
{
    Q_OBJECT

public:
    explicit ResultChart(QWidget *parent = nullptr);

    // Appends one bar after those already there. An unconfirmed chapter has a bar of 0 that
    // must not read as a result of 0 %.
    void addBar(qreal value, const QString &label, bool confirmed);

    // One bar per chapter, in chapter order: its percent, 0 for a chapter not confirmed.
    void showChapters(const ChapterScores &scores, const TAnswerRecord &record);

    QList<qreal> values() const;
    QStringList labels() const;
    QStringList markTexts() const;
    QList<QRectF> markBoxes() const; // scene coordinates
    QString footText() const;
    QBarSeries *series() const { return m_series; }
    QValueAxis *valueAxis() const { return m_valueAxis; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void layOut();
    void placeMarks();

    QBarSeries *m_series;
    QBarSet *m_bars;
    QBarCategoryAxis *m_labelAxis;
    QValueAxis *m_valueAxis;
    QGraphicsSimpleTextItem *m_foot;
    QList<BarMark *> m_marks;
};
