#pragma once

#include <QList>
#include <QStringList>

class QWidget;

// Checks that a window's controls are laid out soundly at whatever scale the test runs:
// each lies inside the area that holds it, none overlaps another, every text fits its
// control and every picture is drawn for the screen's pixel density.
namespace LayoutCheck {

// The widget that holds the controls: the scrolled content where the window scrolls.
QWidget *contentOf(QWidget *window);

// The visible widgets placed directly on the content.
QList<QWidget *> controlsOf(QWidget *content);

// Every fault found among the controls, one line each; empty when the layout is sound.
QStringList faults(QWidget *content, const QList<QWidget *> &controls);

// Every fault of the shown, active window on its screen, one line each: its frame outside
// the screen's available area, content that cannot be scrolled into view, a control that
// cannot take the focus or that stays out of view once it has it. Gives every control
// that Tab reaches the focus in turn.
QStringList screenFaults(QWidget *window);

} // namespace LayoutCheck
