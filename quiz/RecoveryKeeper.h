#pragma once

#include "RecoveryCopy.h"
#include "RecoveryDelays.h"

#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <memory>
#include <optional>
#include <utility>

class ChapterQuestionnaire;
class QLockFile;
class QWidget;

// Keeps the running check's recovery copy up to date and removes it at a normal end, so a
// crash, a killed session or a flat battery costs no answers. Every running quiz has a copy
// of its own in the folder, locked while the quiz runs; a copy whose quiz ended without
// removing it is offered at the next start. Copies are written on a worker thread, so a
// slow disk never holds up the window; a copy that cannot be written (a full disk, a quota)
// is tried again, without a word to the participant, until one is written. Until start()
// succeeds it does nothing.
class RecoveryKeeper : public QObject
{
    Q_OBJECT
public:
    explicit RecoveryKeeper(QObject *parent = nullptr);
    ~RecoveryKeeper() override; // waits for a write under way; the copy stays

    // The user's data folder for the copies; empty where the user has none.
    static QString standardFolder();

    // Chooses a copy name of its own in the folder; false where the folder cannot be used.
    bool start(const QString &folder, const RecoveryDelays &delays = {});
    QString copyPath() const;

    // Asks about each copy left by a quiz that has ended, newest first, until one is taken;
    // "&Nein" removes the copy asked about. A damaged copy is reported and removed. The copy
    // taken becomes this quiz's own.
    std::optional<RecoveryCopy> offerLeftCopies(QWidget *parent);

    // The record needs no copy as long as it stays like this (a new check, a file just read).
    void startFrom(const TAnswerRecord &record);
    // Copies the record in the background unless it is what was copied last. Where the copy
    // fails, it is written again after RecoveryDelays::retryMs or at the next keep.
    void keep(const TAnswerRecord &record, const QString &answerFile);
    // Copies the open chapter's ticks once a change is RecoveryDelays::chapterMs old.
    void watch(const ChapterQuestionnaire &window, const QString &answerFile);

    // The session ends (logout, SIGTERM): the answers as shown, an open chapter's ticks
    // included, are on disk when this returns, and from then on nothing closing windows do
    // changes or removes the copy, until the participant goes on working (resume()).
    void endOfSession(const TAnswerRecord &record, const QString &answerFile);
    bool sessionEnding() const { return m_sessionEnding; }
    void resume() { m_sessionEnding = false; }

    // A normal end: the answers were saved or left on purpose, so the copy goes.
    void discard();

Q_SIGNALS:
    // The newest copy asked for has been written, or has failed and waits for a retry.
    void copyFinished(bool written);

private:
    bool ownCopy();
    void keepWatchedChapter();
    void writeWanted();
    void copyFailed();
    void writeFinished(quint64 number, bool written);
    QByteArray encoded(const TAnswerRecord &record, const QString &answerFile) const;

    QString m_folder;
    QString m_name; // of this quiz's copy and lock, without the suffix
    std::unique_ptr<QLockFile> m_lock;
    QThreadPool m_writer; // one thread, so copies land in the order they were made
    std::optional<TAnswerRecord> m_lastKept; // copied, or on its way; empty after a failure
    // What the last keep asked for, to write again after a failure.
    std::optional<std::pair<TAnswerRecord, QString>> m_wanted;
    quint64 m_copiesStarted = 0; // numbers the copies, so only the newest one's result counts
    QPointer<const ChapterQuestionnaire> m_watched;
    QString m_watchedFile;
    QTimer m_chapterDelay;
    QTimer m_retry;
    bool m_sessionEnding = false;
    bool m_discarded = false;
};
