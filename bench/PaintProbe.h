#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

// Watches every event of the application for the first painting of a top-level window
// the caller is waiting for, and reports the moment that painting has been handed to the
// window system. Installed for the lifetime of the object; a window that is not painted
// within ten seconds aborts the run instead of hanging it.
class PaintProbe : public QObject
{
    Q_OBJECT

public:
    // Asked just before a top-level window is painted: whether this is the painting to report.
    using Match = std::function<bool(QWidget *window)>;
    // Called once, right after the matching painting reached the window system.
    using Reached = std::function<void(QWidget *window)>;

    PaintProbe(Match match, Reached reached);
    ~PaintProbe() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QWidget *windowPaintedBy(QObject *watched, const QEvent *event);

    Match m_match;
    Reached m_reached;
    QTimer m_watchdog;
    bool m_painting = false; // inside the window's repaint, counting its paint events
    bool m_sawPaint = false;
    bool m_done = false;
};
