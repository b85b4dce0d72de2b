#include "QuestionFigures.h"

#include "ClassGroups.h"
#include "ClassResults.h"

#include <QtConcurrent>

QuestionFigures::QuestionFigures(const ClassResults &results, QObject *parent)
    : QObject(parent), m_results(results)
{
    connect(&m_watcher, &QFutureWatcher<std::vector<QuestionStatistics>>::finished, this, [this] {
        if (!m_watcher.isCanceled() && m_watcher.future().resultCount() > 0)
            Q_EMIT ready(m_watcher.result());
        m_working = false;
        if (std::exchange(m_again, false))
            start();
    });
}

void QuestionFigures::refresh()
{
    if (m_working)
        m_again = true;
    else
        start();
}

void QuestionFigures::start()
{
    // The job works on its own copy (sharing each file name), so it may also end unseen
    // after the window.
    m_working = true;
    m_watcher.setFuture(QtConcurrent::run(
        [items = m_results.items(), results = m_results.results(), filter = m_results.filter()] {
            return questionStatistics(items, results, filter);
        }));
}
