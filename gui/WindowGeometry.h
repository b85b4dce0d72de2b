#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Window sizes are designed as outer sizes, frame and title bar included. The window
// system draws the frame, so the client area gets the designed size less a classic frame.
namespace WindowGeometry {

inline constexpr QSize ClassicFrame{8, 27};

inline QSize clientSizeForOuter(const QSize &outer)
{
    return outer - ClassicFrame;
}

// The client size a window gets in the available area: in each direction the designed
// size where the area holds it with the frame, else as much as the area holds.
QSize fittedClientSize(const QSize &designed, const QSize &frame, const QRect &available);

// The outer rectangle centred on the available area, moved inside it where it would stick out.
QRect centredFrame(const QSize &outer, const QRect &available);

// Gives the window its designed client size, or on a screen whose available area (panels
// left off) cannot hold it, as much as the area holds; its content then scrolls both
// ways, in the window's own scroll area or in one that takes in every control. The frame
// is placed in the centre of the available area and never outside it.
void setClientSizeCentred(QWidget *window, const QSize &clientSize);

} // namespace WindowGeometry
