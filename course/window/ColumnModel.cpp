/*
 * Compares two cells by the value given for the sort role, not by the text displayed.
 */
#include "ColumnModel.h"

#include "FileNameOrder.h"

ColumnSortProxy::ColumnSortProxy(QAbstractItemModel *source, QObject *parent) : QSortFilterProxyModel(parent)
{
    setSourceModel(source);
    setSortRole(ColumnModel::SortRole);
}

bool ColumnSortProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    if (a.isNull() || b.isNull()) {
        // Descending order asks lessThan(right, left): the empty one must then be the "smaller".
        const bool emptyLast = sortOrder() == Qt::AscendingOrder ? b.isNull() : a.isNull();
        // Two empty cells count as equal. In descending order 5 against an empty cell gives false
        // and the reverse true, which puts the empty one last.
        return a.isNull() != b.isNull() && emptyLast;
    }
    if (a.typeId() == QMetaType::QString)
        return fileNameLess(a.toString(), b.toString());
    return a.toDouble() < b.toDouble();
}
