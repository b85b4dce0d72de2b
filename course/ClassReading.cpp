#include "ClassReading.h"

#include "AnswerFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace {

QString reasonFor(AnswerFileResult result, qint64 bytesRead)
{
    if (result == AnswerFileResult::TooShort)
        return bytesRead == 1 ? QStringLiteral("zu kurz: 1 Byte")
                              : QStringLiteral("zu kurz: %1 Bytes").arg(bytesRead);
    return QStringLiteral("nicht lesbar");
}

QDirIterator folderIterator(const QString &folder)
{
    // System: pipes and dangling links named *.dat are listed too, and refused as unreadable
    // rather than left out without a word.
    return QDirIterator(folder, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
}

} // namespace

bool readParticipantFile(const QString &folder, const QString &file, ParticipantResult &result,
                         UnusableFile &unusable)
{
    TAnswerRecord record;
    qint64 bytesRead = 0;
    const AnswerFileResult read =
        readAnswerFile(folder + u'/' + file, record, AnswerFileAccess::ReadOnly, &bytesRead);
    if (read != AnswerFileResult::Ok) {
        unusable = UnusableFile{file, reasonFor(read, bytesRead)};
        return false;
    }
    result = scoreParticipant(file, record);
    return true;
}

QStringList answerFilesIn(const QString &folder, QStringList *folders)
{
    const QString root = QDir(folder).absolutePath();
    const qsizetype prefix = root.size() + 1;
    QStringList files;
    for (QDirIterator it = folderIterator(root); it.hasNext();) {
        const QString path = it.next();
        if (isAnswerFileName(it.fileName()))
            files.append(path.mid(prefix));
    }
    if (folders) {
        *folders = QStringList{root};
        for (QDirIterator it(root, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            it.next();
            if (!it.fileInfo().isSymLink())
                folders->append(it.filePath());
        }
    }
    files.sort();
    return files;
}

bool isAnswerFileName(const QString &name)
{
    return name.endsWith(QLatin1StringView(".dat"), Qt::CaseInsensitive);
}

bool isReadableFolder(const QString &folder)
{
    const QFileInfo info(folder);
    return info.isDir() && QDir(folder).isReadable();
}

void scanClass(const ClassScanRequest &request, const std::function<bool()> &cancelled,
               const std::function<void(ClassBatch &&batch, int done, int total)> &deliver)
{
    const QString folder = QDir(request.folder).absolutePath();
    if (!isReadableFolder(folder)) {
        ClassBatch batch;
        batch.folderUnreadable = true;
        deliver(std::move(batch), 0, 0);
        return;
    }

    QStringList folders;
    QStringList files = answerFilesIn(folder, &folders);
    QStringList removed;
    if (!request.known.isEmpty()) {
        const QSet<QString> present(files.cbegin(), files.cend());
        for (const QString &file : request.known)
            if (!present.contains(file))
                removed.append(file);
        removed.sort();
        // A file read before is read again only when it was modified since.
        files.removeIf([&](const QString &file) {
            return request.known.contains(file) &&
                   QFileInfo(folder + u'/' + file).lastModified() < request.changedSince;
        });
    }

    const int total = int(files.size());
    ClassBatch batch;
    batch.results.reserve(std::size_t(qMin(total, FilesPerBatch)));
    for (int done = 0; done < total; ++done) {
        if (cancelled())
            return;
        ParticipantResult result;
        UnusableFile unusable;
        if (readParticipantFile(folder, files.at(done), result, unusable))
            batch.results.push_back(std::move(result));
        else
            batch.unusable.push_back(std::move(unusable));
        if ((done + 1) % FilesPerBatch == 0 && done + 1 < total) {
            deliver(std::move(batch), done + 1, total);
            batch = ClassBatch{};
            batch.results.reserve(std::size_t(FilesPerBatch));
        }
    }
    batch.removed = removed;
    batch.folders = folders;
    deliver(std::move(batch), total, total);
}
