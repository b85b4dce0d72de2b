#include "Pictures.h"

#include "JpegCodec.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace Pictures {

QImage logo()
{
    static const QImage image = [] {
        QFile file(QStringLiteral(":/pictures/logo.jpg"));
        return file.open(QIODevice::ReadOnly) ? JpegCodec::decode(file.readAll()) : QImage();
    }();
    return image;
}

QLabel *addLogo(QWidget *parent, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("Image1"));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    const qreal ratio = parent->devicePixelRatioF();
    QPixmap pixmap = QPixmap::fromImage(
        logo().scaled(geometry.size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    label->setPixmap(pixmap);
    return label;
}

QIcon okIcon()
{
    return QApplication::style()->standardIcon(QStyle::SP_DialogOkButton);
}

QIcon cancelIcon()
{
    return QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton);
}

QIcon doorIcon()
{
    // Drawn at several sizes so it stays sharp on high-density screens.
    QIcon icon;
    for (const int size : {18, 36, 54}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 18.0, size / 18.0);
        // Door frame
        painter.setPen(QPen(QColor(80, 60, 40), 1.2));
        painter.setBrush(QColor(235, 235, 235));
        painter.drawRect(QRectF(3.5, 1.5, 11, 15));
        // The door leaf, swung open towards the viewer
        QPainterPath leaf;
        leaf.moveTo(3.5, 1.5);
        leaf.lineTo(10.5, 3.5);
        leaf.lineTo(10.5, 17.0);
        leaf.lineTo(3.5, 16.5);
        leaf.closeSubpath();
        painter.setBrush(QColor(176, 112, 56));
        painter.drawPath(leaf);
        // Handle
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(250, 210, 60));
        painter.drawEllipse(QPointF(9.0, 10.0), 0.9, 0.9);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace Pictures
