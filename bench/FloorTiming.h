#pragma once

#include "Samples.h"

#include <QString>

#include <string>

class QAbstractButton;

// A real window against its floor: the same controls in a bare QDialog (WindowFloor).
namespace FloorTiming {

struct Pair {
    Samples window;
    Samples floor;
};

// Opens the window named `windowName` by clicking `opener`, and its floor by a click on a
// bare button of the same parent window, alternately, each timed from the click until its
// first painting reached the window system (ModalTiming). The floor copies the real window
// as it was first shown.
Pair collect(QAbstractButton *opener, const QString &windowName, int runs);

// The window's row (one frame at most), then its floor's: the floor's median, and the
// window's as a multiple of it.
void printRows(const std::string &windowMeasure, const Pair &pair);

} // namespace FloorTiming
