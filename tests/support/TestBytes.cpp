/*
 * Copies a record's raw memory, and joins report lines encoded one at a time, so an empty list
 * gives no bytes.
 */
#include "TestBytes.h"

#include "ReportLines.h"

namespace TestBytes {

QByteArray ofRecord(const TAnswerRecord &record)
{
    return QByteArray(reinterpret_cast<const char *>(record.data()), qsizetype(TAnswerRecord::Size));
}

QByteArray ofReportLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += reportLineBytes(line);
    return bytes;
}

} // namespace TestBytes
