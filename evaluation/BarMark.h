#pragma once

#include <QFont>
#include <QGraphicsItem>
#include <QString>

// The mark above one bar of the result chart: the bar's label over its value ("67 %" or
// "nicht bearbeitet") in a light-yellow framed box, joined to the top of the bar by a
// short vertical line. Two lines keep the six marks apart at the window's width. The
// item's position is the point on the bar it belongs to; the line and the box lie above it.
class BarMark : public QGraphicsItem
{
public:
    static constexpr qreal LineLength = 20;

    BarMark(const QString &label, const QString &value, const QFont &font, QGraphicsItem *parent = nullptr);

    // How far a mark in this font reaches above its bar, line and box together.
    static qreal heightAbove(const QFont &font);

    // Label and value on one line, as a reader would say them: "Start 67 %".
    QString text() const { return m_label + u' ' + m_value; }

    // The box alone, in item coordinates, so the chart can keep it clear of its title.
    QRectF boxRect() const { return m_box; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QString m_label;
    QString m_value;
    QFont m_font;
    QRectF m_box;
};
