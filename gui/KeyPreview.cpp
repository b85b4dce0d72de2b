#include "KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Filters the application's events: they reach it before the filters and the handlers of
// the control, which a style may have given a filter of its own.
class WindowKeyPreview : public QObject
{
public:
    WindowKeyPreview(QWidget *window, KeyPreview::Handler handle)
        : QObject(window), m_window(window), m_handle(std::move(handle))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto *target = static_cast<QWidget *>(watched);
        return target->window() == m_window && m_handle(target, static_cast<const QKeyEvent *>(event));
    }

private:
    QWidget *m_window;
    KeyPreview::Handler m_handle;
};

} // namespace

namespace KeyPreview {

void install(QWidget *window, Handler handle)
{
    qApp->installEventFilter(new WindowKeyPreview(window, std::move(handle)));
}

} // namespace KeyPreview
