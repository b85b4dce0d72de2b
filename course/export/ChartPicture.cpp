#include "ChartPicture.h"

#include <QChartView>
#include <QGraphicsScene>
#include <QPainter>

QPicture reportChartPicture(QChartView &view, QSizeF size)
{
    const QRectF area(QPointF(0, 0), size);
    view.chart()->resize(size);
    view.scene()->setSceneRect(area);
    QPicture picture;
    QPainter painter(&picture);
    view.scene()->render(&painter, area, area);
    painter.end();
    return picture;
}
