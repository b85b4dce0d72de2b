#include "Pictures.h"

#include "JpegCodec.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <functional>
#include <map>
#include <optional>
#include <tuple>

namespace {

// An icon drawn on an 18 x 18 grid, at several sizes so it stays sharp on high-density
// screens.
QIcon drawnIcon(const std::function<void(QPainter &)> &draw)
{
    QIcon icon;
    for (const int size : {18, 36, 54}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 18.0, size / 18.0);
        draw(painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon drawnOkIcon()
{
    // Styles differ here (Fusion shows an arrow); the windows promise a green tick.
    return drawnIcon([](QPainter &painter) {
        QPainterPath tick;
        tick.moveTo(3.5, 9.5);
        tick.lineTo(7.5, 13.5);
        tick.lineTo(14.5, 4.5);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(20, 90, 20), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
        painter.setPen(QPen(QColor(40, 170, 40), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
    });
}

QIcon drawnDoorIcon()
{
    return drawnIcon([](QPainter &painter) {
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
    });
}

// Every window shows the same pictures: they are drawn, loaded and scaled once per
// program instead of once per window, each when it is first shown, so a program's first
// window waits only for its own. The cache goes with the application, so no picture
// outlives the window system it was made for.
struct PictureCache {
    std::optional<QIcon> ok;
    std::optional<QIcon> cancel;
    std::optional<QIcon> door;
    std::map<std::tuple<int, int, qreal>, QPixmap> logos; // by size and pixel ratio
};

PictureCache &cache()
{
    static PictureCache *instance = nullptr;
    if (!instance) {
        instance = new PictureCache;
        qAddPostRoutine([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace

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
    QPixmap &pixmap = cache().logos[{geometry.width(), geometry.height(), ratio}];
    if (pixmap.isNull()) {
        pixmap = QPixmap::fromImage(
            logo().scaled(geometry.size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        pixmap.setDevicePixelRatio(ratio);
    }
    label->setPixmap(pixmap);
    return label;
}

QIcon okIcon()
{
    std::optional<QIcon> &icon = cache().ok;
    if (!icon)
        icon = drawnOkIcon();
    return *icon;
}

QIcon cancelIcon()
{
    std::optional<QIcon> &icon = cache().cancel;
    if (!icon)
        icon = QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton);
    return *icon;
}

QIcon doorIcon()
{
    std::optional<QIcon> &icon = cache().door;
    if (!icon)
        icon = drawnDoorIcon();
    return *icon;
}

} // namespace Pictures
