/*
 * Serves the group figures as a flat table: setResults() works the rows out anew, and cells and
 * headings are looked up through ColumnModel from the one column list.
 */
#include "GroupTableModel.h"

#include "ColumnModel.h"

GroupTableModel::GroupTableModel(QObject *parent) : QAbstractTableModel(parent) {}

// Groups may come or go with new results, so the whole model is reset; selections and persistent
// indexes do not survive it.
void GroupTableModel::setResults(const ClassResults &results)
{
    beginResetModel();
    m_rows = GroupColumns::rows(results);
    endResetModel();
}

int GroupTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int GroupTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(GroupColumns::columns().size());
}

QVariant GroupTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    return ColumnModel::data(GroupColumns::columns()[std::size_t(index.column())],
                             m_rows[std::size_t(index.row())], role);
}

QVariant GroupTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    return ColumnModel::headerData(GroupColumns::columns(), section, role);
}
