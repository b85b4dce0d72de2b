#pragma once

#include <QIcon>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Pieces every window of the programs is built from.
namespace WindowParts {

// The size of the programs' picture buttons (chapters, close, cancel).
inline constexpr QSize ButtonSize{129, 33};

// The designed light colours, every role a widget draws with set at once, so that a dark
// or high-contrast desktop palette never mixes in: dark text on light grounds, the same on
// every desktop. Selected rows and placeholder texts are dark enough to read (4.5 : 1).
QPalette designedPalette();

// The designed colours on the window's grey ground.
void setDesignedColours(QWidget *window);

// The designed colours on a white ground, buttons in the window font.
void setWindowLook(QWidget *window);

// The publisher's notice along the bottom edge, in Arial 12 px. A font that renders the
// notice wider than the strip it was designed for widens the label rather than cut it.
QLabel *addFooter(QWidget *parent, const QString &objectName, const QRect &geometry);

// A push button at a fixed place; a screen reader says its caption without the access key
// mark.
QPushButton *addButton(QWidget *parent, const QString &objectName, const QString &caption,
                       const QRect &geometry, const QIcon &icon = {});

} // namespace WindowParts
