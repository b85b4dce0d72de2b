/*
 * Lists the answer files of a folder tree and queries the state of single files, once with POSIX
 * calls and once with Qt classes for other systems. Both variants fill the same Result and
 * FileStamp, so callers need not know which is built in. list() collects files while it walks and
 * sorts them only at the end; a cancelled pass returns early with a partial, unsorted list.
 * statusOf() is separate from the walk and follows links, which the walk does not.
 */
#include "ClassListing.h"

#include "ClassReading.h"
#include "TextRules.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <algorithm>

#if defined(Q_OS_UNIX)
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#else
#include <QDirIterator>
#include <QFileInfo>
#endif

namespace ClassListing {
namespace {

QString joined(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? name : folder + u'/' + name;
}

void sortByName(std::vector<File> &files)
{
    // The path breaks ties between equal names, so the order does not depend on the order in which
    // the system lists the entries.
    std::sort(files.begin(), files.end(), [](const File &a, const File &b) {
        // Two names the system spells differently may read alike once decoded.
        return a.name != b.name ? a.name < b.name : a.path < b.path;
    });
}

} // namespace

#if defined(Q_OS_UNIX)

namespace {

Kind kindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return Kind::Regular;
    if (S_ISLNK(mode))
        return Kind::Link;
    return Kind::Other;
}

qint64 nsOf(const timespec &time)
{
    // The cast comes before the multiplication, so the product is computed in 64 bits even where
    // time_t is narrower. 2 s and 5 ns give 2000000005.
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

struct Folder {
    QByteArray path;
    QString name;
};

} // namespace

Result list(const QString &folder, const std::function<bool()> &cancelled,
            const std::function<void(const QByteArray &folder)> &aboutToList,
            const std::function<void(int found)> &found)
{
    Result result;
    // A stack of folders still to list replaces recursion. Paths stay in the system's own bytes
    // for opening; the decoded name beside them is relative to the class folder, and empty for
    // that folder itself.
    std::vector<Folder> toList{{QFile::encodeName(QDir(folder).absolutePath()), QString()}};
    while (!toList.empty()) {
        if (cancelled()) {
            result.cancelled = true;
            return result;
        }
        const Folder current = std::move(toList.back());
        toList.pop_back();
        if (aboutToList)
            aboutToList(current.path);
        DIR *listing = ::opendir(current.path.constData());
        if (!listing)
            continue; // an unreadable subfolder is left out, as the class folder's owner set it
        // Subfolders are stacked only after their parent was opened, so this is set exactly when
        // the class folder itself could be listed.
        result.readable = true;
        // Counted only after a successful opendir(), so the indexes in File::folder run without
        // gaps from 0 to folders - 1.
        const int index = result.folders++;
        while (const dirent *entry = ::readdir(listing)) {
            if (cancelled()) {
                ::closedir(listing);
                result.cancelled = true;
                return result;
            }
            const QByteArray name(entry->d_name);
            if (name == "." || name == "..")
                continue;
            unsigned char type = entry->d_type;
            // Some file systems leave the type out of the listing. Only then is a status asked
            // for, relative to the open folder and without following a link, so that a link stays
            // a link.
            if (type == DT_UNKNOWN) {
                struct stat status {
                };
                if (::fstatat(::dirfd(listing), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
                    continue;
                // DT_FIFO stands in for whatever is neither folder, file nor link; below it
                // becomes Kind::Other.
                type = S_ISDIR(status.st_mode)   ? DT_DIR
                       : S_ISREG(status.st_mode) ? DT_REG
                       : S_ISLNK(status.st_mode) ? DT_LNK
                                                 : DT_FIFO;
            }
            const QByteArray path = current.path + '/' + name;
            // A link to a folder has type DT_LNK and never gets in here, so links cannot lead the
            // walk in a circle.
            if (type == DT_DIR) {
                toList.push_back({path, joined(current.name, QFile::decodeName(name))});
            } else if (isAnswerFileName(QByteArrayView(name))) {
                const Kind kind = type == DT_REG ? Kind::Regular : type == DT_LNK ? Kind::Link : Kind::Other;
                result.files.push_back({path, joined(current.name, QFile::decodeName(name)), index, kind});
            }
        }
        ::closedir(listing);
        if (found)
            found(int(result.files.size()));
    }
    sortByName(result.files);
    return result;
}

Status statusOf(const QByteArray &path, FileStamp &stamp)
{
    struct stat status {
    };
    // stat() follows links, so a link whose target is gone fails as well. The whole stamp is reset
    // before Missing is set, which leaves no value of an earlier query in it.
    if (::stat(path.constData(), &status) != 0) {
        stamp = FileStamp{};
        stamp.size = FileStamp::Missing;
        return {};
    }
    stamp.size = qint64(status.st_size);
    stamp.modifiedNs = nsOf(status.st_mtim);
    stamp.changedNs = nsOf(status.st_ctim);
    stamp.inode = quint64(status.st_ino);
    stamp.since = 0;
    return {kindOfMode(status.st_mode) == Kind::Regular, S_ISDIR(status.st_mode)};
}

qint64 nowNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nsOf(now);
}

#else

// The iterator delivers the whole tree as one stream, so folders are not told apart: every file
// gets index 0 and the count is 1.
Result list(const QString &folder, const std::function<bool()> &cancelled,
            const std::function<void(const QByteArray &folder)> &aboutToList,
            const std::function<void(int found)> &found)
{
    Result result;
    const QString root = QDir(folder).absolutePath();
    result.readable = QDir(root).isReadable();
    if (aboutToList)
        aboutToList(QFile::encodeName(root));
    for (QDirIterator it(root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        if (cancelled()) {
            result.cancelled = true;
            return result;
        }
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // isDir() follows links, hence the second test: a link to a folder is not reported as a
        // folder to be listed.
        if (info.isDir() && !info.isSymLink()) {
            if (found)
                found(int(result.files.size()));
            if (aboutToList)
                aboutToList(QFile::encodeName(path));
        } else if (isAnswerFileName(it.fileName())) {
            // The link test has to come first, because isFile() is also true for a link to a
            // regular file.
            const Kind kind = info.isSymLink() ? Kind::Link : info.isFile() ? Kind::Regular : Kind::Other;
            result.files.push_back({QFile::encodeName(path), path.mid(root.size() + 1), 0, kind});
        }
    }
    result.folders = 1;
    sortByName(result.files);
    return result;
}

Status statusOf(const QByteArray &path, FileStamp &stamp)
{
    const QFileInfo info(QFile::decodeName(path));
    if (!info.exists()) {
        stamp = FileStamp{};
        stamp.size = FileStamp::Missing;
        return {};
    }
    stamp.size = info.size();
    // Qt gives milliseconds; the factor brings them to the nanoseconds that the stamps and nowNs()
    // use, with millisecond steps remaining.
    stamp.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
    stamp.changedNs = info.metadataChangeTime().toMSecsSinceEpoch() * 1000000;
    stamp.inode = 0;
    stamp.since = 0;
    return {info.isFile(), info.isDir()};
}

qint64 nowNs()
{
    return QDateTime::currentMSecsSinceEpoch() * 1000000;
}

#endif

} // namespace ClassListing
