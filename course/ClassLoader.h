#pragma once

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QObject>
#include <QTimer>

class ClassTableModel;

// Reads a class folder into the table model off the window's thread, part by part, and
// keeps it up to date: the folder and its subfolders are watched, and a little after the
// last change only new and modified files are read again.
class ClassLoader : public QObject
{
    Q_OBJECT

public:
    static constexpr int SettleMs = 300; // changes come in bursts while files are copied

    explicit ClassLoader(ClassTableModel *model, QObject *parent = nullptr);
    ~ClassLoader() override;

    // Forgets the current class and reads the folder from scratch.
    void open(const QString &folder);
    void cancel();
    bool isRunning() const { return m_running.isRunning(); }
    QString folder() const { return m_folder; }

Q_SIGNALS:
    void progress(int done, int total);
    void runningChanged(bool running);
    void folderUnreadable(const QString &folder);
    // A pass ended, complete or cancelled.
    void finished(bool cancelled);

private:
    void start(bool everything);
    void passFinished();
    void watch(const QStringList &folders);

    ClassTableModel *m_model;
    QString m_folder;
    QFutureWatcher<void> m_running;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QDateTime m_passStarted;
    QDateTime m_lastCompletePassStarted;
    int m_generation = 0;
    bool m_changedMeanwhile = false;
};
