#pragma once

#include "ClassBatchSink.h"
#include "ClassReading.h"

#include <QFutureWatcher>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QTimer>

#include <memory>

class FolderWatch;

// Reads a class folder off the window's thread into whatever keeps the class, part by part, and
// keeps it up to date. Every folder is watched before it is listed, so files saved while
// a pass runs are noticed; a little after a change, and every half minute anyway (network
// shares report no changes made on other machines), a quiet re-check compares every file's
// size, times and identity with what was read and reads only what changed.
class ClassLoader : public QObject
{
    Q_OBJECT

public:
    static constexpr int SettleMs = 300;     // changes come in bursts while files are copied
    static constexpr int RecheckMs = 30'000; // the longest a change on a share goes unseen
    static constexpr int RetryMs = 2000;     // while the folder cannot be reached

    explicit ClassLoader(ClassBatchSink *sink, QObject *parent = nullptr);
    ~ClassLoader() override;

    // Forgets the current class and reads the folder from scratch.
    void open(const QString &folder);
    // Reads every file of the folder again at once; rows stay until their new content comes.
    void reload();
    // Ends the pass and stops watching until the folder is opened or reloaded again.
    void cancel();
    // Any pass, a quiet re-check included, until the rows of the files it found gone have left.
    bool isRunning() const { return m_passRunning; }
    // A full reading, which the window shows with its progress.
    bool isReading() const { return m_passRunning && m_reading; }
    QString folder() const { return m_folder; }
    // Since when the folder cannot be listed (unmounted, moved away); invalid while it can.
    // The rows stay as they were when it was last listed, and it is tried again every
    // RetryMs until it is back.
    QDateTime unreachableSince() const { return m_unreachableSince; }
    // When a pass last listed the folder; invalid before the first.
    QDateTime lastSeen() const { return m_lastSeen; }
    // Folders left to the periodic re-check instead of being watched (see FolderWatch).
    int polledFolders() const;

    // Tests shorten the waits, and take fewer watches.
    void setIntervals(int settleMs, int recheckMs);
    void setWatchLimit(int watches);

    // The keeper of the class has taken in every part and out every row of the files found gone.
    void caughtUp();

Q_SIGNALS:
    // While a full reading lists the folders: the answer files found so far.
    void listing(int found);
    // Then: the files read of those found.
    void progress(int done, int total);
    // A full reading started or ended.
    void runningChanged(bool running);
    // The folder can no longer be listed, or can be again.
    void reachabilityChanged();
    // A pass ended, complete or cancelled, and the table shows all it found.
    void finished(bool cancelled);

private:
    enum class Pass { Fresh, Reload, Recheck };
    void start(Pass pass);
    void noticeChange();
    void passFinished();
    void take(int generation, ClassBatch &&batch);

    struct Receiver;
    ClassBatchSink *m_sink;
    FolderWatch *m_watch;
    std::shared_ptr<Receiver> m_receiver;
    QString m_folder;
    QHash<QString, FileStamp> m_stamps; // of every file known, usable or not
    QFutureWatcher<void> m_running;
    QTimer m_settle;
    QTimer m_recheck;
    QTimer m_retry;
    QDateTime m_unreachableSince;
    QDateTime m_lastSeen;
    int m_generation = 0;
    bool m_passRunning = false;
    bool m_reading = false;
    bool m_stopped = true;
    bool m_changedMeanwhile = false;
    bool m_endAfterRemoval = false; // the pass has ended, the table has not caught up yet
};
