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

} // namespace LayoutCheck
