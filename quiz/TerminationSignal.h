#pragma once

#include <QObject>

class QSocketNotifier;

// Delivers SIGTERM through the event loop. The handler itself only writes a byte into a
// socket pair, the one thing it may safely do; a notifier on the other end emits received().
// One instance at a time; it puts the previous handling back when destroyed.
class TerminationSignal : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignal(QObject *parent = nullptr);
    ~TerminationSignal() override;

Q_SIGNALS:
    void received();

private:
    QSocketNotifier *m_notifier = nullptr;
};
