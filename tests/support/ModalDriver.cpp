/*
 * Polls every 10 ms for the active modal window and runs the queued action on the first one that
 * is accepted and not yet handled. The count and the list of handled windows are shared by all
 * waiting polls.
 */
#include "ModalDriver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QTimer>

namespace {

int &pending()
{
    static int count = 0;
    return count;
}

QList<QPointer<QWidget>> &handled()
{
    // A QPointer becomes null when its window is destroyed, so a later window at the same address
    // is not taken for a handled one.
    static QList<QPointer<QWidget>> widgets;
    return widgets;
}

} // namespace

namespace ModalDriver {

void onNextModal(std::function<bool(QWidget *)> accepts, std::function<void(QWidget *)> action,
                 int timeoutMs)
{
    ++pending();
    auto *poll = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && !handled().contains(modal) && accepts(modal)) {
            // Timer, list and count are settled before the action runs, because the action may run
            // an event loop in which this timer would fire again.
            poll->deleteLater();
            poll->stop();
            handled().append(modal);
            --pending();
            action(modal);
            return;
        }
        if (clock->elapsed() > timeoutMs) {
            poll->deleteLater();
            poll->stop();
            qWarning("ModalDriver: the expected modal window did not show");
            if (modal)
                modal->close();
        }
    });
    poll->start(10);
}

int pendingCount()
{
    return pending();
}

} // namespace ModalDriver
