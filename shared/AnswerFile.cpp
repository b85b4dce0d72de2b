#include "AnswerFile.h"

#include <QFile>
#include <QSaveFile>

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return AnswerFileResult::CannotWrite;

    // QSaveFile buffers; a failed flush is not always remembered by commit(), so every
    // step is checked here and the temporary file is dropped on the first failure.
    const auto bytes = reinterpret_cast<const char *>(record.data());
    if (file.write(bytes, TAnswerRecord::Size) != qint64(TAnswerRecord::Size) || !file.flush()
        || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        file.commit();
        return AnswerFileResult::CannotWrite;
    }
    return file.commit() ? AnswerFileResult::Ok : AnswerFileResult::CannotWrite;
}
