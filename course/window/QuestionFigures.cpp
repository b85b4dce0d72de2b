#include "QuestionFigures.h"

#include "ClassGroups.h"
#include "ClassResults.h"
#include "ClassTableModel.h"

#include <QtConcurrent>

QuestionFigures::QuestionFigures(const ClassTableModel &model, QObject *parent)
    : QObject(parent), m_model(model)
{
    connect(&m_watcher, &QFutureWatcher<std::vector<QuestionStatistics>>::finished, this, [this] {
        if (!m_watcher.isCanceled() && m_watcher.future().resultCount() > 0)
            Q_EMIT ready(m_watcher.result());
        m_working = false;
        if (std::exchange(m_again, false))
            start();
    });
}

QuestionFigures::~QuestionFigures()
{
    // The job reads the table's results while it copies them.
    m_watcher.waitForFinished();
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
    // Copying a hundred thousand results takes longer than a frame, so the job copies them
    // (sharing each file name) and works on its copy.
    m_working = true;
    m_watcher.setFuture(QtConcurrent::run([&model = m_model] {
        ItemAnalysis items;
        std::vector<ParticipantResult> results;
        ParticipantFilter filter;
        {
            const QReadLocker lock(&model.sharing());
            items = model.results().items();
            results = model.results().results();
            filter = model.results().filter();
        }
        return questionStatistics(items, results, filter);
    }));
}
