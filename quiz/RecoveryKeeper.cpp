#include "RecoveryKeeper.h"

#include "ChapterQuestionnaire.h"
#include "Dialogs.h"
#include "FileSaving.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString CopySuffix = QStringLiteral(".copy");
const QString LockSuffix = QStringLiteral(".lock");

QString restoreQuestion(const QDateTime &keptAt)
{
    const QDateTime local = keptAt.toLocalTime();
    return QStringLiteral("Der Quorvel vom %1 um %2 Uhr wurde nicht gespeichert. "
                          "Soll er wiederhergestellt werden?")
        .arg(local.toString(QStringLiteral("dd.MM.yyyy")), local.toString(QStringLiteral("HH:mm")));
}

const QString DamagedCopy = QStringLiteral(
    "Eine Sicherung nicht gespeicherter Antworten ist beschädigt und kann nicht wiederhergestellt werden.");

// A copy whose quiz has ended, held by its lock while it is asked about.
struct LeftCopy {
    QString path;
    std::unique_ptr<QLockFile> lock;
    RecoveryCopy copy;
};

std::unique_ptr<QLockFile> lockFor(const QString &path)
{
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0); // only the death of its quiz frees a lock, never its age
    return lock;
}

} // namespace

RecoveryKeeper::RecoveryKeeper(QObject *parent) : QObject(parent)
{
    m_writer.setMaxThreadCount(1);
    m_chapterDelay.setSingleShot(true);
    m_retry.setSingleShot(true);
    connect(&m_chapterDelay, &QTimer::timeout, this, &RecoveryKeeper::keepWatchedChapter);
    connect(&m_retry, &QTimer::timeout, this, &RecoveryKeeper::writeWanted);
}

RecoveryKeeper::~RecoveryKeeper()
{
    m_writer.waitForDone();
}

QString RecoveryKeeper::standardFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/recovery");
}

bool RecoveryKeeper::start(const QString &folder, const RecoveryDelays &delays)
{
    m_chapterDelay.setInterval(delays.chapterMs);
    m_retry.setInterval(delays.retryMs);
    // The answers are the participant's own: the folder is theirs alone.
    if (folder.isEmpty() || !QDir().mkpath(folder) ||
        !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return false;
    // The process id tells running quizzes apart, the time a later quiz with a reused id.
    const QString name = QStringLiteral("%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QDateTime::currentMSecsSinceEpoch());
    m_folder = folder;
    m_name = name;
    m_lock = lockFor(QDir(folder).filePath(name + LockSuffix));
    m_lastKept = TAnswerRecord{};
    return true;
}

// Taken with the first copy, so a quiz that never has anything to keep leaves no trace.
bool RecoveryKeeper::ownCopy()
{
    return m_lock && (m_lock->isLocked() || m_lock->tryLock(0));
}

QString RecoveryKeeper::copyPath() const
{
    return m_lock ? QDir(m_folder).filePath(m_name + CopySuffix) : QString();
}

std::optional<RecoveryCopy> RecoveryKeeper::offerLeftCopies(QWidget *parent)
{
    if (!m_lock)
        return std::nullopt;
    const QDir folder(m_folder);
    std::vector<LeftCopy> left;
    for (const QFileInfo &file : folder.entryInfoList({QLatin1Char('*') + CopySuffix}, QDir::Files)) {
        const QString path = file.absoluteFilePath();
        if (path == copyPath())
            continue;
        auto lock = lockFor(folder.filePath(file.completeBaseName() + LockSuffix));
        if (!lock->tryLock(0))
            continue; // its quiz is still running
        QFile input(path);
        const auto copy =
            RecoveryCopy::decode(input.open(QIODevice::ReadOnly) ? input.readAll() : QByteArray());
        if (!copy) {
            Dialogs::message(parent, DamagedCopy);
            QFile::remove(path);
            continue;
        }
        left.push_back({path, std::move(lock), *copy});
    }
    std::sort(left.begin(), left.end(),
              [](const LeftCopy &a, const LeftCopy &b) { return a.copy.keptAt > b.copy.keptAt; });

    for (LeftCopy &entry : left) {
        const bool take =
            Dialogs::confirm(parent, restoreQuestion(entry.copy.keptAt), false) == Dialogs::Answer::Yes;
        if (m_sessionEnding)
            return std::nullopt; // the session closed the question: nothing was decided
        if (!take) {
            QFile::remove(entry.path);
            continue;
        }
        // Renamed, not copied, so there is never a moment without a copy on disk.
        m_writer.waitForDone();
        if (ownCopy() && std::rename(QFile::encodeName(entry.path).constData(),
                                     QFile::encodeName(copyPath()).constData()) == 0) {
            m_lastKept = entry.copy.record;
        } else {
            // Written as a copy of its own instead; the old copy stays until then.
            m_wanted.emplace(entry.copy.record, entry.copy.answerFile);
            copyFailed();
        }
        return entry.copy;
    }
    return std::nullopt;
}

void RecoveryKeeper::startFrom(const TAnswerRecord &record)
{
    if (m_lock && !m_discarded)
        m_lastKept = record;
}

QByteArray RecoveryKeeper::encoded(const TAnswerRecord &record, const QString &answerFile) const
{
    return RecoveryCopy{record, answerFile, QDateTime::currentDateTimeUtc()}.encode();
}

void RecoveryKeeper::keep(const TAnswerRecord &record, const QString &answerFile)
{
    // The file name changes only together with the record, when a file is read.
    if (!m_lock || m_discarded || m_sessionEnding || m_lastKept == record)
        return;
    m_wanted.emplace(record, answerFile);
    writeWanted();
}

void RecoveryKeeper::writeWanted()
{
    if (!m_wanted || m_discarded)
        return;
    const auto &[record, answerFile] = *m_wanted;
    const quint64 number = ++m_copiesStarted;
    if (!ownCopy()) {
        copyFailed();
        return;
    }
    m_lastKept = record;
    m_writer.start([this, number, path = copyPath(), bytes = encoded(record, answerFile)] {
        const bool written = FileSaving::save(path, bytes);
        QMetaObject::invokeMethod(
            this, [this, number, written] { writeFinished(number, written); }, Qt::QueuedConnection);
    });
}

void RecoveryKeeper::writeFinished(quint64 number, bool written)
{
    if (number != m_copiesStarted)
        return; // a newer copy is on its way and counts instead
    if (!written) {
        copyFailed();
        return;
    }
    m_retry.stop();
    Q_EMIT copyFinished(true);
}

// The participant goes on undisturbed: the copy is written again at the next keep, or once
// the retry delay, counted from the first failure, is over.
void RecoveryKeeper::copyFailed()
{
    m_lastKept.reset();
    if (!m_retry.isActive())
        m_retry.start();
    Q_EMIT copyFinished(false);
}

void RecoveryKeeper::watch(const ChapterQuestionnaire &window, const QString &answerFile)
{
    m_watched = &window;
    m_watchedFile = answerFile;
    connect(&window, &ChapterQuestionnaire::ticksChanged, this, [this] {
        // Counted from the oldest change not yet copied, so steady ticking cannot put it off.
        if (!m_chapterDelay.isActive())
            m_chapterDelay.start();
    });
}

void RecoveryKeeper::keepWatchedChapter()
{
    if (m_watched)
        keep(m_watched->recordAsShown(), m_watchedFile);
}

void RecoveryKeeper::endOfSession(const TAnswerRecord &record, const QString &answerFile)
{
    if (!m_lock || m_discarded || m_sessionEnding)
        return;
    const TAnswerRecord shown = m_watched ? m_watched->recordAsShown() : record;
    m_writer.waitForDone();
    // Takes in how the copies just written fared, so that a failed one counts as missing.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    m_sessionEnding = true;
    if (m_lastKept == shown)
        return;
    m_wanted.emplace(shown, answerFile);
    if (!ownCopy() || !FileSaving::save(copyPath(), encoded(shown, answerFile))) {
        copyFailed(); // the retry writes it in the background
        return;
    }
    m_lastKept = shown;
    m_retry.stop();
}

void RecoveryKeeper::discard()
{
    if (!m_lock || m_sessionEnding)
        return;
    m_discarded = true;
    m_retry.stop();
    if (!m_lock->isLocked())
        return; // nothing was ever kept
    m_chapterDelay.stop();
    m_writer.waitForDone();
    QFile::remove(copyPath());
}
