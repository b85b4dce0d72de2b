#include "OneTimeWork.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// How long after the first show an activation may still be on its way.
constexpr int ActivationGraceMs = 300;

// Watches the window's events and runs the work once, then removes itself.
class OneTimeWatcher : public QObject
{
public:
    enum class Trigger { Activation, Show };

    OneTimeWatcher(QWidget *window, Trigger trigger, std::function<void()> work)
        : QObject(window), m_trigger(trigger), m_work(std::move(work))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_trigger == Trigger::Show) {
            run();
        } else if (event->type() == QEvent::Show && !m_graceStarted) {
            m_graceStarted = true;
            QTimer::singleShot(ActivationGraceMs, this, &OneTimeWatcher::run);
        } else if (event->type() == QEvent::WindowActivate && m_trigger == Trigger::Activation) {
            // After the activation has been handled, so the work is not nested in it.
            QMetaObject::invokeMethod(this, &OneTimeWatcher::run, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void run()
    {
        if (m_done)
            return;
        m_done = true;
        parent()->removeEventFilter(this);
        // The work may show modal dialogs or even end the window; it runs on its own copy.
        const std::function<void()> work = std::move(m_work);
        deleteLater();
        work();
    }

    Trigger m_trigger;
    std::function<void()> m_work;
    bool m_graceStarted = false;
    bool m_done = false;
};

} // namespace

namespace OneTimeWork {

QObject *atFirstActivation(QWidget *window, std::function<void()> work)
{
    return new OneTimeWatcher(window, OneTimeWatcher::Trigger::Activation, std::move(work));
}

void atFirstShow(QWidget *window, std::function<void()> work)
{
    new OneTimeWatcher(window, OneTimeWatcher::Trigger::Show, std::move(work));
}

} // namespace OneTimeWork
