#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QAbstractButton;
class QDialog;

// Times a click that opens a modal window, up to the moment the window shows on screen.
namespace ModalTiming {

// What to do inside the window once it showed; by default it is closed with reject().
using AfterPaint = std::function<void(QDialog *window)>;

// Clicks `opener` and returns the nanoseconds from the click until the window named
// `windowName` was first painted. Returns when the window has closed.
std::int64_t untilPainted(QAbstractButton *opener, const QString &windowName,
                          const AfterPaint &afterwards = {});

} // namespace ModalTiming
