/*
 * Runs an export on a pool thread and brings its progress and end back through the future
 * watcher's signals. The job copies the results under the table's read lock, then hands the copy
 * to the work, whose returned string decides between saved and unwritable.
 */
#include "BackgroundExport.h"

#include "ClassTableModel.h"

#include <QtConcurrent>

BackgroundExport::BackgroundExport(const ClassTableModel &model, QObject *parent)
    : QObject(parent), m_model(model)
{
    connect(&m_watcher, &QFutureWatcher<QString>::progressValueChanged, this,
            [this](int done) { Q_EMIT progress(done, qMax(m_watcher.progressMaximum(), 1)); });
    connect(&m_watcher, &QFutureWatcher<QString>::finished, this, [this] {
        // Cleared before the signals, so a slot called directly already finds isRunning() false.
        m_running = false;
        if (m_watcher.isCanceled() || m_watcher.future().resultCount() == 0)
            Q_EMIT finished(m_texts.cancelled);
        else if (const QString unwritten = m_watcher.result(); !unwritten.isEmpty())
            Q_EMIT unwritable(unwritten);
        else
            Q_EMIT finished(savedText(m_texts.saved, m_texts.state));
    });
}

BackgroundExport::~BackgroundExport()
{
    // The job refers to the model, so it must have ended before this object goes.
    m_watcher.cancel();
    m_watcher.waitForFinished();
}

void BackgroundExport::start(Work work, Texts texts)
{
    m_texts = std::move(texts);
    m_running = true;
    m_watcher.setFuture(
        QtConcurrent::run([&model = m_model, work = std::move(work)](QPromise<QString> &promise) {
            ClassResults results;
            {
                // Held for the copy only: the table can change again while the files are written.
                const QReadLocker lock(&model.sharing());
                results = model.results();
            }
            promise.addResult(work(std::move(results), [&promise](int done, int total) {
                promise.setProgressRange(0, total);
                promise.setProgressValue(done);
                return !promise.isCanceled();
            }));
        }));
}
