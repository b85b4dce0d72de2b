#include "ExportTarget.h"

#include "TextRules.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int MaxLinkHops = 40; // as the kernel follows them; past that writing fails anyway

} // namespace

QString writeTarget(const QString &path)
{
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        const QFileInfo link(current);
        if (!link.isSymLink())
            break;
        current = link.symLinkTarget();
    }
    const QFileInfo target(current);
    const QString folder = QFileInfo(target.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(current) : QDir(folder).filePath(target.fileName());
}

QString answerFileRefusal(const QString &path, const QStringList &answerFiles)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (isAnswerFileName(path))
        return QStringLiteral("%1 ist eine Antwortdatei und wird nicht überschrieben.").arg(shown);
    const QString target = writeTarget(path);
    bool isAnswerFile = isAnswerFileName(target);
    for (const QString &answerFile : answerFiles)
        isAnswerFile = isAnswerFile || writeTarget(answerFile) == target;
    if (!isAnswerFile)
        return {};
    if (target == QFileInfo(path).absoluteFilePath())
        return QStringLiteral("%1 ist eine Antwortdatei und wird nicht überschrieben.").arg(shown);
    return QStringLiteral("%1 verweist auf die Antwortdatei %2, die nicht überschrieben wird.")
        .arg(shown, QDir::toNativeSeparators(target));
}
