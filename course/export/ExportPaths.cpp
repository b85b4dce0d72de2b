/*
 * Examines a batch of export paths in the order given and words the first obstacle as a sentence,
 * without writing anything itself.
 */
#include "ExportPaths.h"

#include "ExportTarget.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool isWritable(const QString &path)
{
    // An existing path must be a writable file, so a folder is refused. One that does not exist
    // yet needs a folder that is already there and writable.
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
        if (const QString refusal = answerFileRefusal(path); !refusal.isEmpty())
            return refusal;
        // The same file under two spellings ("a.csv", "./a.csv", a link to it) is one path.
        const QString target = writeTarget(path);
        // Compared by resolved target, but the message names the path as the user gave it.
        if (seen.contains(target))
            return QStringLiteral("%1 ist für zwei Ausgaben angegeben; jede braucht ihre eigene Datei.")
                .arg(QDir::toNativeSeparators(path));
        seen.append(target);
        if (!isWritable(path))
            return unwritableText(path);
    }
    return {};
}

QString unwritableText(const QString &path)
{
    return QStringLiteral("Die Datei %1 lässt sich nicht schreiben.").arg(QDir::toNativeSeparators(path));
}
