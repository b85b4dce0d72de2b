#include "ParticipantProxy.h"

#include "ClassTableModel.h"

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
