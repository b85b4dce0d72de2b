#include "BackgroundFigures.h"

#include "ClassResults.h"
#include "ClassTableModel.h"

#include <QtConcurrent>

BackgroundFigures::BackgroundFigures(const ClassTableModel &model, QObject *parent)
    : QObject(parent), m_model(model)
{
    connect(&m_watcher, &QFutureWatcher<Figures>::finished, this, [this] {
        if (!m_watcher.isCanceled() && m_watcher.future().resultCount() > 0) {
            const Figures &figures = m_watcher.future().result();
            Q_EMIT questionsReady(figures.questions);
            if (figures.withGroups)
                Q_EMIT groupsReady(figures.groups);
        }
        m_working = false;
        if (std::exchange(m_again, false))
            start();
    });
}

BackgroundFigures::~BackgroundFigures()
{
    // The job reads the table's results while it copies them.
    m_watcher.waitForFinished();
}

void BackgroundFigures::refresh(bool withGroups)
{
    m_withGroups = withGroups;
    if (m_working)
        m_again = true;
    else
        start();
}

void BackgroundFigures::start()
{
    // Copying a hundred thousand results takes longer than a frame, so the job copies them
    // (sharing each file name) and works on its copy.
    m_working = true;
    m_watcher.setFuture(QtConcurrent::run([&model = m_model, withGroups = m_withGroups] {
        ClassResults results;
        {
            const QReadLocker lock(&model.sharing());
            results = model.results();
        }
        Figures figures{results.questions(), {}, withGroups};
        if (withGroups)
            figures.groups = GroupColumns::rows(results);
        return figures;
    }));
}
