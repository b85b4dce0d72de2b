#pragma once

#include "ColumnModel.h"

class ClassTableModel;

// The class table as the trainer sees it: sorted as every column table (file names through
// the keys the model keeps with its rows), and only the rows the model's participant filter
// takes, so the rows and the figures always agree.
class ParticipantProxy : public ColumnSortProxy
{
    Q_OBJECT

public:
    explicit ParticipantProxy(ClassTableModel *model, QObject *parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    ClassTableModel *m_model;
};
