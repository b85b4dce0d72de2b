#include "FloorWindow.h"

FloorWindow::FloorWindow(const QSize &size, std::function<void()> next) : m_next(std::move(next))
{
    resize(size);
}

void FloorWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!m_next)
        return;
    // After the painting has been handed on, from the event loop, so the dialog is not
    // opened inside it.
    QMetaObject::invokeMethod(this, std::exchange(m_next, {}), Qt::QueuedConnection);
}
