#include "AnswerFile.h"

#include "FileSaving.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Reads up to `size` bytes, however the system splits them; -1 on a read error.
template <typename ReadSome> qint64 readFully(char *buffer, qint64 size, ReadSome readSome)
{
    qint64 total = 0;
    while (total < size) {
        const qint64 got = readSome(buffer + total, size - total);
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        total += got;
    }
    return total;
}

#if defined(Q_OS_UNIX)
int openReadOnly(const QByteArray &name, bool &noAccessTime)
{
    // O_NONBLOCK: opening a pipe never waits for a writer; it is refused below anyway.
    constexpr int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
#if defined(O_NOATIME)
    // Only the file's owner (or root) may ask for O_NOATIME; anyone else reads without it.
    if (noAccessTime) {
        const int fd = ::open(name.constData(), flags | O_NOATIME);
        if (fd >= 0 || errno != EPERM)
            return fd;
        noAccessTime = false;
    }
#endif
    return ::open(name.constData(), flags);
}

qint64 readFirstRecordReadOnly(const QByteArray &name, bool knownRegular, bool &noAccessTime, char *buffer,
                               qint64 size, AnswerFileResult &failure)
{
    const int fd = openReadOnly(name, noAccessTime);
    if (fd < 0) {
        failure = AnswerFileResult::CannotOpen;
        return -1;
    }
    struct stat status {
    };
    qint64 total = -1;
    if (!knownRegular && (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))) {
        failure = AnswerFileResult::CannotOpen;
    } else {
        total = readFully(buffer, size, [fd](char *to, qint64 count) -> qint64 {
            ssize_t got = ::read(fd, to, size_t(count));
            while (got < 0 && errno == EINTR)
                got = ::read(fd, to, size_t(count));
            return got;
        });
        if (total < 0)
            failure = AnswerFileResult::CannotRead;
    }
    ::close(fd);
    return total;
}
#else
qint64 readFirstRecordReadOnly(const QByteArray &name, bool, bool &, char *buffer, qint64 size,
                               AnswerFileResult &failure)
{
    QFile file(QFile::decodeName(name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::ExistingOnly) || file.isSequential()) {
        failure = AnswerFileResult::CannotOpen;
        return -1;
    }
    const qint64 total =
        readFully(buffer, size, [&file](char *to, qint64 count) { return file.read(to, count); });
    if (total < 0)
        failure = AnswerFileResult::CannotRead;
    return total;
}
#endif

qint64 readFirstRecordReadWrite(const QString &path, char *buffer, qint64 size, AnswerFileResult &failure)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        failure = AnswerFileResult::CannotOpen;
        return -1;
    }
    // A short or failed read both leave fewer than `size` bytes, which the caller refuses.
    return qMax<qint64>(
        0, readFully(buffer, size, [&file](char *to, qint64 count) { return file.read(to, count); }));
}

AnswerFileResult takeRecord(AnswerFileResult failure, qint64 total, const char *buffer, TAnswerRecord &record,
                            qint64 *bytesRead)
{
    if (bytesRead)
        *bytesRead = qMax<qint64>(0, total);
    if (failure != AnswerFileResult::Ok)
        return failure;
    if (total < qint64(TAnswerRecord::Size))
        return AnswerFileResult::TooShort;
    std::memcpy(record.data(), buffer, TAnswerRecord::Size);
    return AnswerFileResult::Ok;
}

} // namespace

AnswerFileResult readAnswerFile(const QString &path, TAnswerRecord &record, AnswerFileAccess access,
                                qint64 *bytesRead)
{
    if (access == AnswerFileAccess::ReadOnly) {
        bool noAccessTime = true;
        return readAnswerFileReadOnly(QFile::encodeName(path), record, bytesRead, false, noAccessTime);
    }
    char buffer[TAnswerRecord::Size];
    AnswerFileResult failure = AnswerFileResult::Ok;
    const qint64 total = readFirstRecordReadWrite(path, buffer, qint64(sizeof buffer), failure);
    return takeRecord(failure, total, buffer, record, bytesRead);
}

AnswerFileResult readAnswerFileReadOnly(const QByteArray &systemPath, TAnswerRecord &record, qint64 *bytesRead,
                                        bool knownRegular, bool &noAccessTime)
{
    char buffer[TAnswerRecord::Size];
    AnswerFileResult failure = AnswerFileResult::Ok;
    const qint64 total =
        readFirstRecordReadOnly(systemPath, knownRegular, noAccessTime, buffer, qint64(sizeof buffer), failure);
    return takeRecord(failure, total, buffer, record, bytesRead);
}

AnswerFileResult writeAnswerFile(const QString &path, const TAnswerRecord &record)
{
    const QByteArray bytes(reinterpret_cast<const char *>(record.data()), TAnswerRecord::Size);
    return FileSaving::save(path, bytes) ? AnswerFileResult::Ok : AnswerFileResult::CannotWrite;
}
