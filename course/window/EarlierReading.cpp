/*
 * Keeps a set of class results in step with the batches handed to it, each file standing either
 * among the results or among the unusable ones. A batch is applied whole before changed() is
 * emitted, once.
 */
#include "EarlierReading.h"

EarlierReading::EarlierReading(QObject *parent) : QObject(parent) {}

void EarlierReading::applyBatch(ClassBatch &&batch)
{
    for (ParticipantResult &result : batch.results) {
        m_results.removeUnusable(result.file);
        // A file read again keeps its row; a new one goes last.
        if (const qsizetype row = m_results.rowOf(result.file); row >= 0)
            m_results.replace(row, std::move(result));
        else
            m_results.append(std::move(result));
    }
    for (const UnusableFile &file : batch.unusable) {
        remove(file.file);
        m_results.setUnusable(file);
    }
    for (const QString &file : batch.removed) {
        remove(file);
        m_results.removeUnusable(file);
    }
    Q_EMIT changed();
}

void EarlierReading::remove(const QString &file)
{
    if (const qsizetype row = m_results.rowOf(file); row >= 0)
        m_results.removeRange(row, 1);
}

void EarlierReading::clear()
{
    m_results.clear();
    Q_EMIT changed();
}
