#pragma once

#include <functional>

class QObject;
class QWidget;

// Work a window does once, when it is first up.
namespace OneTimeWork {

// Runs `work` once, after the window's first activation has been handled, so the work may
// show modal dialogs. Where the window system never activates the window (focus-stealing
// prevention, some Wayland compositors, an X server without a window manager), the work
// runs shortly after the window was first shown instead: whichever comes first. Returns
// the object that waits for the moment; once it is destroyed the work has run and cannot
// run again.
QObject *atFirstActivation(QWidget *window, std::function<void()> work);

// Runs `work` once, while the window is shown for the first time and before anything of
// it is painted: for windows whose content must already be right when first seen.
void atFirstShow(QWidget *window, std::function<void()> work);

} // namespace OneTimeWork
