#include "ChartPicture.h"

#include <QChartView>
#include <QGraphicsScene>
#include <QPainter>

QPicture reportChartPicture(QChartView &view)
{
    const QRectF area(QPointF(0, 0), ReportChartSize);
    view.chart()->resize(ReportChartSize);
    view.scene()->setSceneRect(area);
    QPicture picture;
    QPainter painter(&picture);
    view.scene()->render(&painter, area, area);
    painter.end();
    return picture;
}
