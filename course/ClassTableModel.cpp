#include "ClassTableModel.h"

#include "ClassColumns.h"

#include <algorithm>

ClassTableModel::ClassTableModel(QObject *parent) : QAbstractTableModel(parent) {}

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
    removeRowsOf(rowsToRemove);
    if (!batch.results.empty() || !batch.unusable.empty() || !batch.removed.isEmpty())
        Q_EMIT figuresChanged();
    if (unusableChangedNow)
        Q_EMIT unusableChanged();
}

void ClassTableModel::removeRowsOf(const QStringList &files)
{
    std::vector<qsizetype> rows;
    rows.reserve(std::size_t(files.size()));
    for (const QString &file : files)
        if (const qsizetype row = m_results.rowOf(file); row >= 0)
            rows.push_back(row);
    if (rows.empty())
        return;
    // One announcement per run of neighbouring rows, from the last run to the first, so the
    // rows before each run keep their numbers; the rows are numbered anew once at the end.
    std::sort(rows.begin(), rows.end());
    for (auto last = rows.end(); last != rows.begin();) {
        auto first = std::prev(last);
        while (first != rows.begin() && *std::prev(first) == *first - 1)
            --first;
        beginRemoveRows({}, int(*first), int(*std::prev(last)));
        m_results.removeRange(*first, *std::prev(last) - *first + 1);
        endRemoveRows();
        last = first;
    }
    m_results.renumberFrom(rows.front());
}

void ClassTableModel::clear()
{
    beginResetModel();
    m_results.clear();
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
