#pragma once

#include "RecoveryCopy.h"

#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <memory>
#include <optional>

class ChapterQuestionnaire;
class QLockFile;
class QWidget;

// Keeps the running check's recovery copy up to date and removes it at a normal end, so a
// crash, a killed session or a flat battery costs no answers. Every running quiz has a copy
// of its own in the folder, locked while the quiz runs; a copy whose quiz ended without
// removing it is offered at the next start. Copies are written on a worker thread, so a
// slow disk never holds up the window. Until start() succeeds it does nothing.
class RecoveryKeeper : public QObject
{
    Q_OBJECT
public:
    // How old a change of ticks in an open chapter gets before it is copied.
    static constexpr int ChapterDelayMs = 3000;

    explicit RecoveryKeeper(QObject *parent = nullptr);
    ~RecoveryKeeper() override; // waits for a write under way; the copy stays

    // The user's data folder for the copies; empty where the user has none.
    static QString standardFolder();

    // Chooses a copy name of its own in the folder; false where the folder cannot be used.
    bool start(const QString &folder);
    QString copyPath() const;

    // Asks about each copy left by a quiz that has ended, newest first, until one is taken;
    // "&Nein" removes the copy asked about. A damaged copy is reported and removed. The copy
    // taken becomes this quiz's own.
    std::optional<RecoveryCopy> offerLeftCopies(QWidget *parent);

    // The record needs no copy as long as it stays like this (a new check, a file just read).
    void startFrom(const TAnswerRecord &record);
    // Copies the record in the background unless it is what was copied last.
    void keep(const TAnswerRecord &record, const QString &answerFile);
    // Copies the open chapter's ticks once a change is ChapterDelayMs old.
    void watch(const ChapterQuestionnaire &window, const QString &answerFile);

    // The session ends (logout, SIGTERM): the answers as shown, an open chapter's ticks
    // included, are on disk when this returns, and from then on nothing closing windows do
    // changes or removes the copy, until the participant goes on working (resume()).
    void endOfSession(const TAnswerRecord &record, const QString &answerFile);
    bool sessionEnding() const { return m_sessionEnding; }
    void resume() { m_sessionEnding = false; }

    // A normal end: the answers were saved or left on purpose, so the copy goes.
    void discard();

private:
    bool ownCopy();
    void keepWatchedChapter();
    QByteArray encoded(const TAnswerRecord &record, const QString &answerFile) const;

    QString m_folder;
    QString m_name; // of this quiz's copy and lock, without the suffix
    std::unique_ptr<QLockFile> m_lock;
    QThreadPool m_writer; // one thread, so copies land in the order they were made
    std::optional<TAnswerRecord> m_lastKept;
    QPointer<const ChapterQuestionnaire> m_watched;
    QString m_watchedFile;
    QTimer m_chapterDelay;
    bool m_sessionEnding = false;
    bool m_discarded = false;
};
