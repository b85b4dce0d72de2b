#include "ExportPaths.h"

#include "ClassReading.h"
#include "TextRules.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The same file under two spellings ("a.csv", "./a.csv", a link to it) is one path.
QString identity(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool isWritable(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.isFile() && info.isWritable();
    const QFileInfo folder(info.absolutePath());
    return folder.isDir() && folder.isWritable();
}

} // namespace

QString exportPathRefusal(const QStringList &paths)
{
    QStringList seen;
    for (const QString &path : paths) {
        const QString shown = QDir::toNativeSeparators(path);
        if (isAnswerFileName(path))
            return QStringLiteral("%1 ist eine Antwortdatei und wird nicht überschrieben.").arg(shown);
        if (seen.contains(identity(path)))
            return QStringLiteral("%1 ist für zwei Ausgaben angegeben; jede braucht ihre eigene Datei.").arg(shown);
        seen.append(identity(path));
        if (!isWritable(path))
            return unwritableText(path);
    }
    return {};
}

QString unwritableText(const QString &path)
{
    return QStringLiteral("Die Datei %1 lässt sich nicht schreiben.").arg(QDir::toNativeSeparators(path));
}
