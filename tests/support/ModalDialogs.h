#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <functional>

// Work inside a real modal dialog that the code under test shows and runs with exec():
// the action runs from the dialog's own event loop once a widget of type Dialog is the
// active modal widget. A dialog that never appears aborts the test instead of hanging it.
namespace ModalDialogs {

namespace detail {

template <typename Dialog>
void poll(std::function<void(Dialog *)> action, QDeadlineTimer deadline, int delayMs)
{
    QTimer::singleShot(delayMs, [action, deadline] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget()))
            action(dialog);
        else if (!deadline.hasExpired())
            poll<Dialog>(action, deadline, 10);
        else
            qFatal("ModalDialogs: no %s was shown", Dialog::staticMetaObject.className());
    });
}

} // namespace detail

// Call before the code that shows the dialog; several calls for different dialog types
// may wait at the same time.
template <typename Dialog> void whenShown(std::function<void(Dialog *)> action)
{
    detail::poll<Dialog>(std::move(action), QDeadlineTimer(5000), 0);
}

} // namespace ModalDialogs
