#include "AnswerFile.h"

#include "FileSaving.h"

#include <QFile>

#include <cstring>

AnswerFileResult readAnswerFile(const QString &path, TAnswerRecord &record)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return AnswerFileResult::CannotOpen;

    char buffer[TAnswerRecord::Size];
    qint64 total = 0;
    while (total < qint64(sizeof buffer)) {
        const qint64 got = file.read(buffer + total, qint64(sizeof buffer) - total);
        if (got <= 0)
            break;
        total += got;
    }
    if (total < qint64(sizeof buffer))
        return AnswerFileResult::TooShort;

    std::memcpy(record.data(), buffer, sizeof buffer);
    return AnswerFileResult::Ok;
}

AnswerFileResult writeAnswerFile(const QString &path, const TAnswerRecord &record)
{
    const QByteArray bytes(reinterpret_cast<const char *>(record.data()), TAnswerRecord::Size);
    return FileSaving::save(path, bytes) ? AnswerFileResult::Ok : AnswerFileResult::CannotWrite;
}
