/*
 * Reads and writes whole files for tests and restricts writing for a while. Both guards change
 * state in the constructor and undo it in the destructor, so the code under test must run within
 * their scope. FileSizeLimit binds the whole process, so fixtures written meanwhile are limited
 * too.
 */
#include "TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace TestFiles {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same result as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

namespace {

bool runChattr(const QString &flag, const QString &path)
{
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), {flag, path});
    return chattr.waitForFinished(10000) && chattr.exitStatus() == QProcess::NormalExit
           && chattr.exitCode() == 0;
}

} // namespace

ReadOnlyGuard::ReadOnlyGuard(const QString &path) : m_path(path)
{
    if (geteuid() != 0) {
        // A folder keeps its execute bit so that files inside it can still be reached.
        const bool isDir = QFileInfo(path).isDir();
        m_valid = QFile::setPermissions(path, isDir ? (QFile::ReadOwner | QFile::ExeOwner)
                                                    : QFile::ReadOwner);
        if (!m_valid)
            m_reason = QStringLiteral("chmod failed");
        return;
    }
    m_immutable = runChattr(QStringLiteral("+i"), path);
    m_valid = m_immutable;
    if (!m_valid)
        m_reason = QStringLiteral("running as root and chattr +i is not supported on this file system");
}

ReadOnlyGuard::~ReadOnlyGuard()
{
    if (m_immutable)
        runChattr(QStringLiteral("-i"), m_path);
    else if (m_valid)
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

FileSizeLimit::FileSizeLimit(long bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_previousSoft = limit.rlim_cur;
    // Only the soft limit drops, so a process without privileges can raise it again later.
    limit.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    // By default SIGXFSZ ends the process, so the failing write would never return its error.
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(m_previousSoft);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_previousHandler);
}

} // namespace TestFiles
