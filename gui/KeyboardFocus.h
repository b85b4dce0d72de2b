#pragma once

class QApplication;
class QString;
class QStyle;

// Keyboard use the same in every window: the focused control shows a frame that stands
// out from the first key on, not only after Tab, and Enter presses the focused button,
// in plain windows as in dialogs.
namespace KeyboardFocus {

void install(QApplication &app);

// The focus frame alone, around the named style ("fusion", "windows", ...).
QStyle *strongFocusFrameStyle(const QString &baseStyle);

} // namespace KeyboardFocus
