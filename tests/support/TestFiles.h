#pragma once

#include <QByteArray>
#include <QString>

// Files and folders that tests make unwritable or size-limited. The tests run as root in
// CI, where permission bits do not stop anything, so the read-only guard uses the
// immutable attribute there.
namespace TestFiles {

void writeBytes(const QString &path, const QByteArray &bytes);
QByteArray readBytes(const QString &path);

// Makes a file or folder immutable (chattr +i) for as long as the guard lives; as a normal
// user a chmod does the same. valid() is false where neither works, with a reason.
class ReadOnlyGuard
{
public:
    explicit ReadOnlyGuard(const QString &path);
    ~ReadOnlyGuard();
    ReadOnlyGuard(const ReadOnlyGuard &) = delete;
    ReadOnlyGuard &operator=(const ReadOnlyGuard &) = delete;

    bool valid() const { return m_valid; }
    QString reason() const { return m_reason; }

private:
    QString m_path;
    bool m_valid = false;
    bool m_immutable = false;
    QString m_reason;
};

// Lowers the file-size limit of this process so that writes past `bytes` fail with EFBIG
// (SIGXFSZ is ignored meanwhile); restores both on destruction.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    unsigned long m_previousSoft = 0;
    void (*m_previousHandler)(int) = nullptr;
};

} // namespace TestFiles
