#include "TextRules.h"

#include <QRegularExpression>

QString CollapseSpaces(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == u' ' && result.endsWith(u' '))
            continue;
        result.append(c);
    }
    return result;
}

QString captionForDisplay(const QString &caption)
{
    static const QRegularExpression blankRun(QStringLiteral(" {2,}"));
    return QString(caption).replace(blankRun, QStringLiteral("\n"));
}

QString detailReportFileName(const QString &answerFileName)
{
    constexpr qsizetype CutLength = 199;
    QString name = answerFileName;
    const qsizetype position = name.indexOf(QLatin1StringView(".dat"), 0, Qt::CaseSensitive);
    if (position >= 0)
        name.remove(position, CutLength);
    return name + QStringLiteral("-Detail.txt");
}

QString pictureFileName(const QString &answerFileName)
{
    return answerFileName.left(qMax<qsizetype>(0, answerFileName.size() - 3)) + QStringLiteral("jpg");
}

bool isAnswerFileName(const QString &name)
{
    return name.endsWith(QLatin1StringView(".dat"), Qt::CaseInsensitive);
}

bool isAnswerFileName(QByteArrayView systemName)
{
    return systemName.size() >= 4 && qstrnicmp(systemName.data() + systemName.size() - 4, ".dat", 4) == 0;
}
