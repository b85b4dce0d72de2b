#include "ParticipantCopies.h"

#include "AnswerFile.h"
#include "FileSaving.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <dirent.h>
#include <unistd.h>

namespace {

// The entry of the folder (as the system spells it) that the reading shows under this
// name. A name that is not valid in the system's encoding was shown with replacement
// characters, which do not encode back to it, so then the folder is searched for it.
QByteArray entryNamed(const QByteArray &folder, const QString &name)
{
    QByteArray encoded = QFile::encodeName(name);
    if (::access((folder + '/' + encoded).constData(), F_OK) == 0)
        return encoded;
    DIR *listing = ::opendir(folder.constData());
    if (!listing)
        return {};
    QByteArray found;
    int matches = 0;
    while (const dirent *entry = ::readdir(listing)) {
        if (QFile::decodeName(entry->d_name) == name) {
            found = entry->d_name;
            ++matches;
        }
    }
    ::closedir(listing);
    // Two names that differ only where they are not valid cannot be told apart: neither is taken.
    return matches == 1 ? found : QByteArray();
}

// The name as valid UTF-8: kept where it is, else read as Latin-1, the code page's control
// characters made '_'.
QString validName(const QByteArray &name)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString decoded = utf8(name);
    if (!utf8.hasError())
        return decoded;
    QString latin1 = QString::fromLatin1(name);
    for (QChar &character : latin1)
        if (character.category() == QChar::Other_Control)
            character = u'_';
    return latin1;
}

} // namespace

ParticipantCopies::ParticipantCopies() = default;
ParticipantCopies::~ParticipantCopies() = default;

QString ParticipantCopies::copyOf(const QString &classFolder, const QString &file)
{
    QByteArray path = QFile::encodeName(QDir(classFolder).absolutePath());
    QByteArray name;
    for (const QString &part : file.split(u'/')) {
        name = entryNamed(path, part);
        if (name.isEmpty())
            return {};
        path += '/' + name;
    }
    TAnswerRecord record;
    qint64 bytesRead = 0;
    bool noAccessTime = true;
    if (readAnswerFileReadOnly(path, record, &bytesRead, false, noAccessTime) != AnswerFileResult::Ok)
        return {};

    if (!m_dir) {
        m_dir = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("QuorvelKurs-XXXXXX")));
        if (!m_dir->isValid()) {
            m_dir.reset();
            return {};
        }
    }
    // A folder per copy: participants of two groups may share a name, and each evaluation
    // keeps its reports beside its own copy.
    const QString folder = m_dir->filePath(QString::number(++m_copies));
    QString copy = QDir(folder).filePath(validName(name));
    if (!QDir().mkpath(folder) ||
        !FileSaving::save(
            copy, QByteArray(reinterpret_cast<const char *>(record.data()), qsizetype(TAnswerRecord::Size))))
        return {};
    return copy;
}
