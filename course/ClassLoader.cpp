#include "ClassLoader.h"

#include "ClassReading.h"
#include "ClassTableModel.h"
#include "UnusableReport.h"

#include <QPointer>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <cstdio>
#include <memory>

namespace {

// File systems with coarse time stamps may date a change up to two seconds early.
constexpr int TimeStampSlackSeconds = 2;

} // namespace

ClassLoader::ClassLoader(ClassTableModel *model, QObject *parent) : QObject(parent), m_model(model)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        if (isRunning())
            m_changedMeanwhile = true;
        else
            start(false);
    });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_running, &QFutureWatcher<void>::progressValueChanged, this,
            [this](int done) { Q_EMIT progress(done, m_running.progressMaximum()); });
    connect(&m_running, &QFutureWatcher<void>::finished, this, &ClassLoader::passFinished);
}

ClassLoader::~ClassLoader()
{
    cancel();
    m_running.waitForFinished();
}

void ClassLoader::open(const QString &folder)
{
    cancel();
    m_running.waitForFinished();
    m_settle.stop();
    if (const QStringList watched = m_watcher.directories(); !watched.isEmpty())
        m_watcher.removePaths(watched);
    m_model->clear();
    m_folder = folder;
    m_lastCompletePassStarted = QDateTime();
    start(true);
}

void ClassLoader::cancel()
{
    m_running.cancel();
}

void ClassLoader::start(bool everything)
{
    ClassScanRequest request{m_folder, {}, {}};
    if (!everything) {
        for (const ParticipantResult &result : m_model->results().results())
            request.known.insert(result.file);
        for (auto it = m_model->results().unusable().cbegin(); it != m_model->results().unusable().cend();
             ++it)
            request.known.insert(it.key());
        // After a cancelled first pass every file not yet read counts as new.
        request.changedSince = m_lastCompletePassStarted.isValid()
                                   ? m_lastCompletePassStarted.addSecs(-TimeStampSlackSeconds)
                                   : QDateTime::currentDateTime();
    }
    m_passStarted = QDateTime::currentDateTime();
    m_changedMeanwhile = false;
    const int generation = ++m_generation;

    // Parts travel to the window's thread as finished values; one from a pass that has been
    // replaced since is dropped.
    QPointer<ClassLoader> self(this);
    auto deliver = [self, generation](ClassBatch &&batch) {
        auto part = std::make_shared<ClassBatch>(std::move(batch));
        QMetaObject::invokeMethod(
            self,
            [self, generation, part] {
                if (!self || generation != self->m_generation)
                    return;
                if (part->folderUnreadable) {
                    Q_EMIT self->folderUnreadable(self->m_folder);
                    return;
                }
                for (const UnusableFile &file : part->unusable)
                    std::fprintf(stderr, "%s\n", unusableLine(file).toLocal8Bit().constData());
                if (!part->folders.isEmpty())
                    self->watch(part->folders);
                self->m_model->applyBatch(std::move(*part));
            },
            Qt::QueuedConnection);
    };
    m_running.setFuture(QtConcurrent::run([request, deliver](QPromise<void> &promise) {
        scanClass(
            request, [&promise] { return promise.isCanceled(); },
            [&](ClassBatch &&batch, int done, int total) {
                deliver(std::move(batch));
                promise.setProgressRange(0, total);
                promise.setProgressValue(done);
            });
    }));
    Q_EMIT runningChanged(true);
}

void ClassLoader::passFinished()
{
    const bool cancelled = m_running.isCanceled();
    if (!cancelled)
        m_lastCompletePassStarted = m_passStarted;
    Q_EMIT runningChanged(false);
    Q_EMIT finished(cancelled);
    if (m_changedMeanwhile && !cancelled)
        m_settle.start();
}

void ClassLoader::watch(const QStringList &folders)
{
    QStringList added;
    const QStringList watched = m_watcher.directories();
    for (const QString &folder : folders)
        if (!watched.contains(folder))
            added.append(folder);
    if (!added.isEmpty())
        m_watcher.addPaths(added);
}
