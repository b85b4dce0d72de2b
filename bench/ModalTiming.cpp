#include "ModalTiming.h"

#include "EventWait.h"
#include "MonotonicClock.h"
#include "PaintProbe.h"

#include <QAbstractButton>
#include <QDialog>

namespace ModalTiming {

std::int64_t untilPainted(QAbstractButton *opener, const QString &windowName, const AfterPaint &afterwards)
{
    std::int64_t painted = 0;
    PaintProbe probe([&](QWidget *window) { return window->objectName() == windowName; },
                     [&](QWidget *window) {
                         painted = monotonicNs();
                         auto *dialog = qobject_cast<QDialog *>(window);
                         if (!dialog)
                             qFatal("ModalTiming: %s is not a dialog", qPrintable(windowName));
                         // Left to the window's own event loop, outside the measured time.
                         QMetaObject::invokeMethod(
                             dialog,
                             [dialog, afterwards] { afterwards ? afterwards(dialog) : dialog->reject(); },
                             Qt::QueuedConnection);
                     });
    const std::int64_t start = monotonicNs();
    opener->click();
    if (painted == 0)
        qFatal("ModalTiming: %s closed before it was painted", qPrintable(windowName));
    EventWait::settle();
    return painted - start;
}

} // namespace ModalTiming
