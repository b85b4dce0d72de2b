#pragma once

class QApplication;
class QPainter;
class QPalette;
class QRect;
class QString;
class QStyle;

// Keyboard use the same in every window: the focused control shows a frame that stands
// out from the first key on, not only after Tab, and Enter presses the focused button,
// in plain windows as in dialogs.
namespace KeyboardFocus {

void install(QApplication &app);

// The focus frame alone, around the named style ("fusion", "windows", ...).
QStyle *strongFocusFrameStyle(const QString &baseStyle);

// Draws the frame just inside the rectangle, for controls that the style does not draw.
void drawFocusFrame(QPainter *painter, const QRect &rect, const QPalette &palette);

} // namespace KeyboardFocus
