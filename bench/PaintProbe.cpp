#include "PaintProbe.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

PaintProbe::PaintProbe(Match match, Reached reached)
    : m_match(std::move(match)), m_reached(std::move(reached))
{
    QCoreApplication::instance()->installEventFilter(this);
    m_watchdog.setSingleShot(true);
    connect(&m_watchdog, &QTimer::timeout, this,
            [] { qFatal("PaintProbe: the awaited window was not painted"); });
    m_watchdog.start(10'000);
}

PaintProbe::~PaintProbe()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

// Widgets repaint a window when its native window is exposed and when the window's
// pending updates are due; both events paint every dirty widget and flush the result.
QWidget *PaintProbe::windowPaintedBy(QObject *watched, const QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Expose && type != QEvent::UpdateRequest)
        return nullptr;
    if (watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        return widget->isWindow() ? widget : nullptr;
    }
    if (!watched->isWindowType())
        return nullptr;
    const auto topLevels = QApplication::topLevelWidgets();
    for (QWidget *widget : topLevels)
        if (widget->windowHandle() == watched)
            return widget;
    return nullptr;
}

bool PaintProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (m_painting) {
        if (event->type() == QEvent::Paint)
            m_sawPaint = true;
        return false;
    }
    if (m_done)
        return false;
    QWidget *window = windowPaintedBy(watched, event);
    if (!window || !m_match(window))
        return false;

    // The event is handled here instead of after the filter, so the moment its painting
    // is done can be taken.
    m_painting = true;
    m_sawPaint = false;
    watched->event(event);
    m_painting = false;
    if (m_sawPaint) {
        m_done = true;
        m_watchdog.stop();
        m_reached(window);
    }
    return true;
}
