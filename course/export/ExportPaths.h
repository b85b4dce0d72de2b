#pragma once

#include <QString>
#include <QStringList>

// Why exports may not be written to these paths, as one German sentence, or empty when they
// may: an answer file is never overwritten, not even through a link, two exports never
// share a file, and a file must be writable where it is to go. Checked before the first
// export is written.
QString exportPathRefusal(const QStringList &paths);

// "Die Datei <path> lässt sich nicht schreiben."
QString unwritableText(const QString &path);
