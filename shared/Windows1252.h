#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// Single-byte Windows-1252 text, the way the detail report stores it. A character the
// code page cannot hold becomes '?'.
QByteArray toWindows1252(const QString &text);

// Whether the code page holds the character (a surrogate half never fits).
bool fitsWindows1252(QChar character);
