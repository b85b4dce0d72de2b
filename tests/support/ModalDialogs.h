#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <type_traits>

// Work inside a real modal dialog that the code under test shows and runs with exec():
// the action runs from the dialog's own event loop once a widget of type Dialog is the
// active modal widget. A dialog that never appears aborts the test instead of hanging it,
// and a dialog the action leaves open is closed, so its exec() cannot hold the test.
namespace ModalDialogs {

namespace detail {

// A failed check returns from the action early: the dialog is closed at once. Otherwise
// what the action set going (an access key clicks after a short delay) gets until the
// deadline to close it; a dialog still open then fails the test.
inline void closeLeftOpen(const QPointer<QDialog> &dialog, QDeadlineTimer deadline)
{
    if (!dialog || !dialog->isVisible())
        return;
    if (QTest::currentTestFailed()) {
        dialog->reject();
    } else if (deadline.hasExpired()) {
        QTest::qFail("ModalDialogs: the action left the dialog open", __FILE__, __LINE__);
        dialog->reject();
    } else {
        QTimer::singleShot(10, dialog, [dialog, deadline] { closeLeftOpen(dialog, deadline); });
    }
}

template <typename Dialog>
void poll(std::function<void(Dialog *)> action, QDeadlineTimer deadline, int delayMs)
{
    QTimer::singleShot(delayMs, [action = std::move(action), deadline] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            const QPointer<QDialog> guard(dialog);
            action(dialog);
            closeLeftOpen(guard, QDeadlineTimer(5000));
        } else if (!deadline.hasExpired()) {
            poll<Dialog>(action, deadline, 10);
        } else {
            qFatal("ModalDialogs: no %s was shown", Dialog::staticMetaObject.className());
        }
    });
}

} // namespace detail

// Call before the code that shows the dialog; several calls for different dialog types
// may wait at the same time.
template <typename Dialog> void whenShown(std::function<void(Dialog *)> action)
{
    static_assert(std::is_base_of_v<QDialog, Dialog>, "whenShown drives modal dialogs");
    detail::poll<Dialog>(std::move(action), QDeadlineTimer(5000), 0);
}

} // namespace ModalDialogs
