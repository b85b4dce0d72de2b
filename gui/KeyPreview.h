#pragma once

#include <functional>

class QKeyEvent;
class QWidget;

// Lets a window see every key pressed in it before the control with the focus does. A
// control's own handling of a key depends on the platform theme and the style (under
// GNOME's theme, say, Enter ticks a tick box); what the window takes is decided here the
// same way everywhere.
namespace KeyPreview {

// Calls handle(target, key) for every key press aimed at a control of `window`, and at the
// window itself, before anything else handles it; a handler returning true has taken the key.
// Ends with the window.
using Handler = std::function<bool(QWidget *target, const QKeyEvent *key)>;
void install(QWidget *window, Handler handle);

} // namespace KeyPreview
