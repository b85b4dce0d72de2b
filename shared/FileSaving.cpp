#include "FileSaving.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/xattr.h>
#endif
#else
#include <QSaveFile>
#endif

#ifdef Q_OS_UNIX
namespace {

// A file descriptor that is closed on every way out.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // A write error the kernel could not report earlier may still show up here.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Writes from the offset on; `written` tells how far the file was changed.
bool writeAt(int fd, const char *data, qsizetype size, qsizetype &written)
{
    written = 0;
    while (written < size) {
        const ssize_t n = ::pwrite(fd, data + written, std::size_t(size - written), off_t(written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

bool writeAt(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    return writeAt(fd, bytes.constData(), bytes.size(), written);
}

// The whole content of the open file, as it is now.
bool readWhole(int fd, QByteArray &bytes)
{
    struct stat info {
    };
    if (::fstat(fd, &info) != 0)
        return false;
    bytes.resize(qsizetype(info.st_size));
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + done, std::size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// A rename replaces the inode, so it only keeps the file as it is when the file has a single
// name and carries nothing beyond owner, group and mode. The security label is left out:
// a new file in the same folder gets the same one.
bool survivesReplacement(const QByteArray &path, const struct stat &info)
{
    if (info.st_nlink != 1)
        return false;
#ifndef Q_OS_LINUX
    Q_UNUSED(path);
    return true;
#else
    const ssize_t size = ::listxattr(path.constData(), nullptr, 0);
    if (size <= 0)
        return true; // none, or a file system without them
    QByteArray names(size, '\0');
    const ssize_t got = ::listxattr(path.constData(), names.data(), std::size_t(names.size()));
    if (got < 0)
        return false;
    names.truncate(got);
    for (const QByteArray &name : names.split('\0'))
        if (!name.isEmpty() && name != "security.selinux")
            return false;
    return true;
#endif
}

// Rewrites the file itself; on any failure the old bytes go back before it reports.
bool rewriteInPlace(const QByteArray &path, const QByteArray &bytes)
{
    Descriptor file(::open(path.constData(), O_RDWR | O_CLOEXEC));
    QByteArray old;
    if (!file.valid() || !readWhole(file.get(), old))
        return false;

    qsizetype reached = 0;
    const bool written = writeAt(file.get(), bytes.constData(), bytes.size(), reached);
    QByteArray readBack;
    if (written && ::ftruncate(file.get(), off_t(bytes.size())) == 0 && ::fsync(file.get()) == 0 &&
        readWhole(file.get(), readBack) && readBack == bytes)
        return true;

    // Put back what may have changed: the bytes written so far, or everything once the file
    // was cut to the new length.
    const qsizetype changed = written ? old.size() : qMin(reached, old.size());
    qsizetype restored = 0;
    writeAt(file.get(), old.constData(), changed, restored);
    if (::ftruncate(file.get(), off_t(old.size())) == 0)
        ::fsync(file.get());
    return false;
}

// A temporary file beside the target that nobody else has opened, or an invalid descriptor.
Descriptor createTemporary(const QByteArray &target, mode_t mode, QByteArray &name)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = target + '.';
        for (int i = 0; i < 6; ++i)
            name += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)];
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return Descriptor(fd);
    }
    return Descriptor(-1);
}

void syncFolder(const QByteArray &target)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath());
    Descriptor directory(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems cannot sync a folder; the rename itself has happened either way.
    if (directory.valid())
        ::fsync(directory.get());
}

// Writes a complete copy, gives it the old file's owner, group and mode, syncs it and
// renames it over the target. False leaves the target untouched and no copy behind.
bool replaceByRename(const QByteArray &target, const struct stat *existing, const QByteArray &bytes)
{
    QByteArray name;
    // An existing file's copy stays private until it has the file's own mode.
    Descriptor copy = createTemporary(target, existing ? 0600 : 0666, name);
    if (!copy.valid())
        return false;
    const bool complete = (!existing || (::fchown(copy.get(), existing->st_uid, existing->st_gid) == 0 &&
                                         ::fchmod(copy.get(), existing->st_mode & 07777) == 0)) &&
                          writeAt(copy.get(), bytes) && ::fsync(copy.get()) == 0 && copy.close();
    if (!complete || ::rename(name.constData(), target.constData()) != 0) {
        ::unlink(name.constData());
        return false;
    }
    syncFolder(target);
    return true;
}

} // namespace

namespace FileSaving {

bool save(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    const QString linked = info.isSymLink() ? info.canonicalFilePath() : QString();
    const QByteArray target = QFile::encodeName(linked.isEmpty() ? path : linked);

    struct stat existing {
    };
    if (::stat(target.constData(), &existing) != 0)
        return errno == ENOENT && replaceByRename(target, nullptr, bytes);
    if (!S_ISREG(existing.st_mode) || ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
        return false;
    if (survivesReplacement(target, existing) && replaceByRename(target, &existing, bytes))
        return true;
    return rewriteInPlace(target, bytes);
}

} // namespace FileSaving

#else // Elsewhere only the plain replacement, which keeps no identity beyond the name.

bool FileSaving::save(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

#endif
