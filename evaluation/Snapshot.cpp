#include "Snapshot.h"

#include "FileSaving.h"
#include "JpegCodec.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int JpegQuality = 90;

// The screen's pixels of the rectangle (logical coordinates of the screen), or a null
// image where the platform cannot read the screen (Wayland, the offscreen platform).
QImage grabScreen(QScreen *screen, const QRect &rect)
{
    const QPoint offset = rect.topLeft() - screen->geometry().topLeft();
    const QPixmap pixmap = screen->grabWindow(0, offset.x(), offset.y(), rect.width(), rect.height());
    return pixmap.isNull() ? QImage() : pixmap.toImage();
}

// The window drawn by itself, placed inside its frame rectangle; the frame, which the
// window system draws, stays in the window colour.
QImage renderWindow(QWidget *window, const QRect &frame, qreal ratio)
{
    QImage image(frame.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(window->palette().color(QPalette::Window));
    QPainter painter(&image);
    window->render(&painter, window->geometry().topLeft() - frame.topLeft());
    return image;
}

} // namespace

void CaptureForegroundWindow(QImage &bitmap, quint16 rowsLeftOff, QWidget *fallbackWindow)
{
    QWidget *window = QApplication::activeWindow() ? QApplication::activeWindow() : fallbackWindow;
    const QRect frame = window->frameGeometry();
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const qreal ratio = screen->devicePixelRatio();

    QImage pixels = grabScreen(screen, frame);
    if (pixels.isNull())
        pixels = renderWindow(window, frame, ratio);

    const int height = qMax(1, frame.height() - int(rowsLeftOff));
    bitmap = QImage(QSize(frame.width(), height) * ratio, QImage::Format_RGB32);
    bitmap.setDevicePixelRatio(ratio);
    bitmap.fill(Qt::black); // what lies outside the screen reads as black
    QPainter painter(&bitmap);
    painter.drawImage(QPoint(0, 0), pixels);
}

bool writeSnapshotPicture(const QImage &bitmap, const QString &fileName)
{
    const QByteArray jpeg = JpegCodec::encode(bitmap, JpegQuality);
    return !jpeg.isEmpty() && FileSaving::save(fileName, jpeg);
}
