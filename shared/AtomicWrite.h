#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file with exactly these bytes. The content goes to a temporary file beside
// the target and is renamed over it only once it is completely on disk, so a failed write
// leaves the earlier file (or no file) behind, never a cut-off one.
bool writeFileAtomically(const QString &path, const QByteArray &bytes);
