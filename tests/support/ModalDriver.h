#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

// Drives modal windows that block in exec(): an action is queued before the code that
// opens the window runs, and is run on the window from the event loop once it shows.
namespace ModalDriver {

// Runs `action` on the next modal widget for which `accepts` is true. A window is handed to
// one action only. If none shows within the timeout, the active modal widget (if any) is
// closed so the test does not hang, and pendingCount() stays above zero.
void onNextModal(std::function<bool(QWidget *)> accepts, std::function<void(QWidget *)> action,
                 int timeoutMs = 5000);

// Actions queued and not yet run.
int pendingCount();

// The next modal window of type Window (QMessageBox, QFileDialog, a program's dialog class).
template <typename Window, typename Action>
void onNext(Action action, int timeoutMs = 5000)
{
    onNextModal([](QWidget *widget) { return qobject_cast<Window *>(widget) != nullptr; },
                [action](QWidget *widget) { action(qobject_cast<Window *>(widget)); }, timeoutMs);
}

} // namespace ModalDriver
