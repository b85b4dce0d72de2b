#include "ClassTableModel.h"

#include "ClassColumns.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

// The most rows one announcement takes out: a long run goes in parts, so a turn of the
// event loop can stop between them.
constexpr qsizetype MostRowsAtOnce = 500;

} // namespace

ClassTableModel::ClassTableModel(QObject *parent) : QAbstractTableModel(parent)
{
    m_removal.setSingleShot(true);
    m_removal.setInterval(0);
    connect(&m_removal, &QTimer::timeout, this, [this] { removeSome(m_slice); });
}

void ClassTableModel::applyBatch(ClassBatch &&batch)
{
    bool unusableChangedNow = false;
    std::vector<ParticipantResult> added;
    for (ParticipantResult &result : batch.results) {
        if (m_results.unusable().contains(result.file)) {
            m_results.removeUnusable(result.file);
            unusableChangedNow = true;
        }
        const qsizetype row = m_results.rowOf(result.file);
        if (row < 0) {
            added.push_back(std::move(result));
            continue;
        }
        // A file queued to go that is back again keeps its row.
        const ClassResults::RowKey key = m_results.keyAt(row);
        if (const auto queued = std::lower_bound(m_leaving.begin(), m_leaving.end(), key);
            queued != m_leaving.end() && *queued == key)
            m_leaving.erase(queued);
        m_results.replace(row, std::move(result));
        Q_EMIT dataChanged(index(int(row), 0), index(int(row), columnCount() - 1));
    }
    if (!added.empty()) {
        const int first = rowCount();
        beginInsertRows({}, first, first + int(added.size()) - 1);
        for (ParticipantResult &result : added)
            m_results.append(std::move(result));
        endInsertRows();
    }
    QStringList rowsToRemove;
    for (const UnusableFile &file : batch.unusable) {
        rowsToRemove.append(file.file);
        m_results.setUnusable(file);
        unusableChangedNow = true;
    }
    for (const QString &file : batch.removed) {
        rowsToRemove.append(file);
        if (m_results.unusable().contains(file)) {
            m_results.removeUnusable(file);
            unusableChangedNow = true;
        }
    }
    if (!batch.results.empty() || !batch.unusable.empty() || !batch.removed.isEmpty())
        Q_EMIT figuresChanged();
    if (unusableChangedNow)
        Q_EMIT unusableChanged();
    queueRemoval(rowsToRemove);
}

void ClassTableModel::queueRemoval(const QStringList &files)
{
    const std::size_t before = m_leaving.size();
    for (const QString &file : files)
        if (const qsizetype row = m_results.rowOf(file); row >= 0)
            m_leaving.push_back(m_results.keyAt(row));
    if (m_leaving.size() == before)
        return;
    std::sort(m_leaving.begin() + qsizetype(before), m_leaving.end());
    std::inplace_merge(m_leaving.begin(), m_leaving.begin() + qsizetype(before), m_leaving.end());
    m_leaving.erase(std::unique(m_leaving.begin(), m_leaving.end()), m_leaving.end());
    // The first slice at once: a few rows go before the window draws again.
    if (!m_removal.isActive())
        removeSome(m_slice);
}

void ClassTableModel::finishRemoval()
{
    if (!m_leaving.empty())
        removeSome(std::chrono::nanoseconds::max());
}

void ClassTableModel::removeSome(std::chrono::nanoseconds budget)
{
    m_removal.stop();
    QElapsedTimer clock;
    clock.start();
    do
        removeLastRun();
    while (!m_leaving.empty() && std::chrono::nanoseconds(clock.nsecsElapsed()) < budget);
    if (!m_leaving.empty()) {
        m_removal.start();
        return;
    }
    Q_EMIT figuresChanged();
    Q_EMIT removalFinished();
}

void ClassTableModel::removeLastRun()
{
    // Rows stand in the order of their keys, so the queued keys before the last one name the
    // rows before its row as long as no row stays between them.
    const qsizetype last = m_results.rowOfKey(m_leaving.back());
    auto firstKey = std::prev(m_leaving.end());
    qsizetype first = last;
    while (firstKey != m_leaving.begin() && last - first + 1 < MostRowsAtOnce && first > 0 &&
           m_results.keyAt(first - 1) == *std::prev(firstKey)) {
        --first;
        --firstKey;
    }
    beginRemoveRows({}, int(first), int(last));
    m_results.removeRange(first, last - first + 1);
    m_leaving.erase(firstKey, m_leaving.end());
    endRemoveRows();
}

void ClassTableModel::clear()
{
    beginResetModel();
    m_results.clear();
    m_leaving.clear();
    m_removal.stop();
    endResetModel();
    Q_EMIT figuresChanged();
    Q_EMIT unusableChanged();
}

void ClassTableModel::setFilter(const ParticipantFilter &filter)
{
    if (filter == m_results.filter())
        return;
    m_results.setFilter(filter);
    Q_EMIT filterChanged();
    Q_EMIT figuresChanged();
}

int ClassTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_results.results().size());
}

int ClassTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(ClassColumns::participants().size());
}

QVariant ClassTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const ParticipantResult &result = m_results.results()[std::size_t(index.row())];
    if (role == Qt::ToolTipRole && index.column() == FileColumn)
        return result.file; // long paths are cut short on screen
    return ColumnModel::data(ClassColumns::participants()[std::size_t(index.column())], result, role);
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    return ColumnModel::headerData(ClassColumns::participants(), section, role);
}
