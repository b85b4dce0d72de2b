#include "BarMark.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

const QColor BoxColour(255, 255, 128);
constexpr qreal Padding = 3;

constexpr int Lines = 2;

qreal boxHeight(const QFont &font)
{
    return Lines * std::ceil(QFontMetricsF(font).height()) + 2 * Padding;
}

} // namespace

qreal BarMark::heightAbove(const QFont &font)
{
    return LineLength + boxHeight(font);
}

BarMark::BarMark(const QString &label, const QString &value, const QFont &font, QGraphicsItem *parent)
    : QGraphicsItem(parent), m_label(label), m_value(value), m_font(font)
{
    const QFontMetricsF metrics(m_font);
    const qreal textWidth = qMax(metrics.horizontalAdvance(m_label), metrics.horizontalAdvance(m_value));
    const QSizeF size(std::ceil(textWidth) + 2 * Padding, boxHeight(m_font));
    m_box = QRectF(QPointF(-std::round(size.width() / 2), -LineLength - size.height()), size);
}

QRectF BarMark::boundingRect() const
{
    // Half a pixel around the box for its frame.
    return m_box.adjusted(-1, -1, 1, 1).united(QRectF(-1, -LineLength, 2, LineLength));
}

void BarMark::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(Qt::black, 0));
    painter->drawLine(QPointF(0, 0), QPointF(0, -LineLength));
    painter->setBrush(BoxColour);
    painter->drawRect(m_box);
    painter->setFont(m_font);
    painter->drawText(m_box, Qt::AlignCenter, m_label + u'\n' + m_value);
    painter->restore();
}
