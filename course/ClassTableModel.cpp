#include "ClassTableModel.h"

#include "ClassColumns.h"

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
    for (const UnusableFile &file : batch.unusable) {
        if (const qsizetype row = m_results.rowOf(file.file); row >= 0)
            removeRow(row);
        m_results.setUnusable(file);
        unusableChangedNow = true;
    }
    for (const QString &file : batch.removed) {
        if (const qsizetype row = m_results.rowOf(file); row >= 0)
            removeRow(row);
        if (m_results.unusable().contains(file)) {
            m_results.removeUnusable(file);
            unusableChangedNow = true;
        }
    }
    if (!batch.results.empty() || !batch.unusable.empty() || !batch.removed.isEmpty())
        Q_EMIT figuresChanged();
    if (unusableChangedNow)
        Q_EMIT unusableChanged();
}

void ClassTableModel::removeRow(qsizetype row)
{
    beginRemoveRows({}, int(row), int(row));
    m_results.removeRow(row);
    endRemoveRows();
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
