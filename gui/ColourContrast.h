#pragma once

#include <QColor>

// Contrast between a text and its background, measured as the accessibility guidelines
// measure it: from the relative luminance of the two opaque colours.
namespace ColourContrast {

// From 1 (two colours of the same lightness) to 21 (black on white).
double ratio(const QColor &first, const QColor &second);

// Black or white, whichever stands out more from the background.
QColor textColourOn(const QColor &background);

} // namespace ColourContrast
