#include "ParticipantProxy.h"

#include "ClassTableModel.h"
#include "FileNameOrder.h"

ParticipantProxy::ParticipantProxy(ClassTableModel *model, QObject *parent)
    : ColumnSortProxy(model, parent), m_model(model)
{
    connect(model, &ClassTableModel::filterChanged, this, &ParticipantProxy::invalidateFilter);
}

bool ParticipantProxy::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    const ClassResults &results = m_model->results();
    return results.isIncluded(results.results()[std::size_t(sourceRow)]);
}

bool ParticipantProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (left.column() != ClassTableModel::FileColumn)
        return ColumnSortProxy::lessThan(left, right);
    const auto &results = m_model->results().results();
    return fileNameKeyLess(m_model->fileSortKey(left.row()), results[std::size_t(left.row())].file,
                        m_model->fileSortKey(right.row()), results[std::size_t(right.row())].file);
}
