#include "EventWait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace EventWait {

void until(const std::function<bool()> &done, const char *what)
{
    const QDeadlineTimer deadline(10'000);
    QTimer wakeUp; // waiting for events must not outlast the next look at `done`
    wakeUp.start(5);
    while (!done()) {
        if (deadline.hasExpired())
            qFatal("EventWait: gave up waiting for %s", what);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace EventWait
