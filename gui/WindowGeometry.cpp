#include "WindowGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace WindowGeometry {

void setClientSizeCentred(QWidget *window, const QSize &clientSize)
{
    window->resize(clientSize);
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen)
        window->move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, clientSize,
                                         screen->availableGeometry())
                         .topLeft());
}

} // namespace WindowGeometry
