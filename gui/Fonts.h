#pragma once

#include <QFont>

// The fonts of both programs, by pixel size, so windows look the same on every screen.
namespace Fonts {

QFont windowFont();                       // "MS Sans Serif" 11 px: buttons and windows
QFont questionFont();                     // "MS Sans Serif" bold 13 px: question captions
QFont optionFont();                       // "MS Sans Serif" 13 px: option tick boxes
QFont arial(int pixelSize, bool bold = false);

// Maps the Windows font names onto the metric-compatible fonts the set-up installs.
void installSubstitutions();

} // namespace Fonts
