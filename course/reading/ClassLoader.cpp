/*
 * Keeps a class table up to date by reading its folder in passes on a background pool. start()
 * launches a pass, whose batches are queued to the loader's thread, where take() records their
 * stamps and hands them to the sink; passFinished() closes the pass and arms the timer for a
 * needed follow-up. Each pass carries a generation number, and parts with an older number are
 * dropped. Folder changes and timers lead to quiet rechecks, while open() and reload() run passes
 * that report progress.
 */
#include "ClassLoader.h"

#include "FolderWatch.h"
#include "FreedMemory.h"
#include "UnusableReport.h"

#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <cstdio>
#include <mutex>
#include <utility>

// Where a pass hands its parts: the loader while it lives. A pass still ending after the
// loader is gone finds no one and drops them.
struct ClassLoader::Receiver {
    // Guards `loader`: a pass holds it while it tests the pointer and posts to it, the destructor
    // while it clears the pointer.
    std::mutex mutex;
    ClassLoader *loader = nullptr;
};

ClassLoader::ClassLoader(ClassBatchSink *sink, QObject *parent)
    : QObject(parent), m_sink(sink), m_watch(new FolderWatch(this)), m_receiver(std::make_shared<Receiver>())
{
    m_receiver->loader = this;
    FreedMemory::keepTrimmed();
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    m_recheck.setInterval(RecheckMs);
    m_retry.setSingleShot(true);
    m_retry.setInterval(RetryMs);
    // The three timers differ only in when they fire: once after a change, at regular intervals,
    // and once after an unreachable folder. A tick during a pass is only noted, and passFinished()
    // follows it up.
    for (QTimer *timer : {&m_settle, &m_recheck, &m_retry})
        connect(timer, &QTimer::timeout, this, [this] {
            if (isRunning())
                m_changedMeanwhile = true;
            else
                start(Pass::Recheck);
        });
    connect(m_watch, &FolderWatch::changed, this, &ClassLoader::noticeChange);
    connect(&m_running, &QFutureWatcher<void>::progressValueChanged, this, [this](int done) {
        if (m_reading)
            Q_EMIT progress(done, m_running.progressMaximum());
    });
    connect(&m_running, &QFutureWatcher<void>::finished, this, &ClassLoader::passFinished);
}

void ClassLoader::caughtUp()
{
    // The flag is cleared before the call, so one postponed end is worked off once; passFinished()
    // may set it again if the sink is still busy.
    if (std::exchange(m_endAfterRemoval, false))
        passFinished();
}

ClassLoader::~ClassLoader()
{
    {
        // Cleared under the lock, so a pass is either done posting or finds null afterwards. The
        // receiver itself is shared with the pass and outlives the loader if need be.
        const std::lock_guard lock(m_receiver->mutex);
        m_receiver->loader = nullptr;
    }
    m_running.cancel();
}

void ClassLoader::setIntervals(int settleMs, int recheckMs)
{
    m_settle.setInterval(settleMs);
    m_recheck.setInterval(recheckMs);
    if (m_recheck.isActive())
        m_recheck.start();
}

void ClassLoader::setWatchLimit(int watches)
{
    m_watch->setLimit(watches);
}

int ClassLoader::polledFolders() const
{
    return m_watch->polledCount();
}

void ClassLoader::open(const QString &folder)
{
    m_sink->clear();
    m_stamps.clear();
    m_folder = folder;
    m_lastSeen = {};
    if (m_unreachableSince.isValid()) {
        m_unreachableSince = {};
        Q_EMIT reachabilityChanged();
    }
    // Raises the generation, so batches of the previous folder still in the queue cannot enter the
    // table just cleared.
    start(Pass::Fresh);
}

void ClassLoader::reload()
{
    if (!m_folder.isEmpty())
        start(Pass::Reload);
}

void ClassLoader::cancel()
{
    // Parts the pass handed over before it saw the cancel are dropped too: "Abbrechen" stops
    // the table where it stands, however far the reading threads got meanwhile.
    ++m_generation;
    m_running.cancel();
    m_settle.stop();
    m_recheck.stop();
    m_retry.stop();
    // Holds off change notices and follow-up passes until start() clears it; otherwise the next
    // change in the folder would resume what was stopped.
    m_stopped = true;
}

void ClassLoader::noticeChange()
{
    if (m_stopped)
        return;
    // With a settle time of 500 ms, changes at 0, 200 and 400 ms lead to one pass at 500 ms.
    if (isRunning())
        m_changedMeanwhile = true;
    else if (!m_settle.isActive())
        m_settle.start(); // not restarted by later changes, so a steady stream still shows
}

void ClassLoader::start(Pass pass)
{
    // A pass still running ends on its own; its parts are dropped from here on. The window's
    // thread never waits for it.
    m_running.cancel();
    if (pass == Pass::Fresh)
        m_watch->reset();
    m_watch->beginPass();
    ClassScanRequest request;
    request.folder = m_folder;
    request.recheck = pass == Pass::Recheck;
    // A reload or recheck takes along the stamps gathered so far; a fresh pass has none to compare
    // with.
    if (pass != Pass::Fresh)
        request.known = m_stamps;
    request.aboutToList = m_watch->watcher();

    // Read before m_reading changes, so runningChanged is sent only on a real change, not when one
    // reading pass replaces another.
    const bool wasReading = isReading();
    m_reading = pass != Pass::Recheck;
    m_passRunning = true;
    m_stopped = false;
    // Changes noticed up to now are covered by the pass about to start, and a postponed end of the
    // previous pass no longer counts.
    m_changedMeanwhile = false;
    m_endAfterRemoval = false;
    m_settle.stop();
    m_retry.stop();
    // A running timer is left alone, so frequent passes do not keep pushing the regular recheck
    // back.
    if (!m_recheck.isActive())
        m_recheck.start();
    const int generation = ++m_generation;

    // Runs on the pool's thread and touches the loader only to post to it. The lock spans test and
    // posting, so the loader cannot be destroyed in between.
    auto deliver = [receiver = m_receiver, generation](ClassBatch &&batch) {
        const std::lock_guard lock(receiver->mutex);
        if (!receiver->loader)
            return;
        QMetaObject::invokeMethod(
            receiver->loader,
            [loader = receiver->loader, generation, part = std::make_shared<ClassBatch>(std::move(batch))] {
                loader->take(generation, std::move(*part));
            },
            Qt::QueuedConnection);
    };
    if (m_reading)
        request.listed = [receiver = m_receiver, generation](int found) {
            const std::lock_guard lock(receiver->mutex);
            if (receiver->loader)
                QMetaObject::invokeMethod(
                    receiver->loader,
                    [loader = receiver->loader, generation, found] {
                        // This call bypasses take(), so it needs its own test of the generation.
                        if (generation == loader->m_generation)
                            Q_EMIT loader->listing(found);
                    },
                    Qt::QueuedConnection);
        };
    // The watcher now follows the new future, so the end of a replaced pass no longer reaches
    // passFinished().
    m_running.setFuture(QtConcurrent::run(
        &readingPool(), [request = std::move(request), deliver](QPromise<void> &promise) mutable {
            scanClass(
                std::move(request), [&promise] { return promise.isCanceled(); },
                [&](ClassBatch &&batch, int done, int total) {
                    // Has to be set before the batch is moved away in the next line.
                    batch.listed = total;
                    deliver(std::move(batch));
                    promise.setProgressRange(0, total);
                    promise.setProgressValue(done);
                });
        }));
    if (m_reading != wasReading)
        Q_EMIT runningChanged(m_reading);
    if (m_reading)
        Q_EMIT listing(0); // the progress shows from the first moment
}

void ClassLoader::take(int generation, ClassBatch &&batch)
{
    // If pass 5 has replaced pass 4, a queued batch numbered 4 ends here and changes neither
    // stamps nor table.
    if (generation != m_generation)
        return; // from a pass replaced since
    if (batch.folderUnreadable) {
        // Only the first failure sets the time, so it tells since when the folder has been away.
        // Stamps and table stay as they were.
        if (!m_unreachableSince.isValid()) {
            m_unreachableSince = QDateTime::currentDateTime();
            Q_EMIT reachabilityChanged();
        }
        return;
    }
    m_lastSeen = QDateTime::currentDateTime();
    if (m_unreachableSince.isValid()) {
        m_unreachableSince = {};
        Q_EMIT reachabilityChanged();
    }
    for (const UnusableFile &file : batch.unusable)
        std::fprintf(stderr, "%s\n", unusableLine(file).toLocal8Bit().constData());
    // These stamps are what the next recheck starts from. Both loops must run before the batch is
    // moved to the sink.
    for (auto &[file, stamp] : batch.stamps)
        m_stamps.insert(file, stamp);
    for (const QString &file : batch.removed)
        m_stamps.remove(file);
    m_sink->applyBatch(std::move(batch));
}

void ClassLoader::passFinished()
{
    if (m_sink->isCatchingUp()) {
        m_endAfterRemoval = true; // the counts and figures are told once the table is right
        return;
    }
    const bool cancelled = m_running.isCanceled();
    const bool wasReading = m_reading;
    // The state is reset before the signals go out, so that slots find the pass already ended.
    m_passRunning = false;
    m_reading = false;
    if (wasReading)
        Q_EMIT runningChanged(false);
    Q_EMIT finished(cancelled);
    FreedMemory::releaseSoon();
    // A noted change takes precedence over the retry. While the folder stays unreachable, each
    // recheck that ends arms the retry timer again.
    if (m_changedMeanwhile && !m_stopped)
        m_settle.start();
    else if (m_unreachableSince.isValid() && !m_stopped)
        m_retry.start();
}
