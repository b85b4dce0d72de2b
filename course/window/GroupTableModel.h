#pragma once

#include "GroupColumns.h"

#include <QAbstractTableModel>

#include <vector>

class ClassResults;

// The figures per group and chapter, with the columns of the group CSV (GroupColumns.h).
class GroupTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit GroupTableModel(QObject *parent = nullptr);

    void setResults(const ClassResults &results);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<GroupColumns::Row> m_rows;
};
