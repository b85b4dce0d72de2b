#include "CsvText.h"

namespace CsvText {

QString field(const QString &text)
{
    const bool needsQuotes =
        text.contains(u';') || text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n');
    if (!needsQuotes)
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString asText(const QString &text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    return !text.isEmpty() && formulaStarts.contains(text.front()) ? u'\'' + text : text;
}

QByteArray line(const QStringList &fields)
{
    QString text;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += u';';
        text += field(fields.at(i));
    }
    return text.toUtf8() + "\r\n";
}

QByteArray document(const QList<QStringList> &lines)
{
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QStringList &fields : lines)
        bytes += line(fields);
    return bytes;
}

} // namespace CsvText
