#pragma once

#include <QIcon>
#include <QImage>
#include <QRect>

class QLabel;
class QWidget;

// The pictures both programs show.
namespace Pictures {

// The logo, decoded from the JPEG built into the programs.
QImage logo();

// A label named "Image1" at the geometry, showing the logo scaled in proportion.
QLabel *addLogo(QWidget *parent, const QRect &geometry);

QIcon okIcon();     // the tick of an OK button
QIcon cancelIcon(); // the cross of a cancel button
QIcon doorIcon();   // an open door, for buttons that leave a window

} // namespace Pictures
