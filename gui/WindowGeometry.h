#pragma once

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

// Gives the window the client size and places it in the centre of its screen.
void setClientSizeCentred(QWidget *window, const QSize &clientSize);

} // namespace WindowGeometry
