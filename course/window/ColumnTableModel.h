/*
 * Adapts a vector of rows to Qt's table model interface, leaving it to ColumnModel to turn a
 * column and a row into what a role asks for.
 */
#pragma once

#include "ColumnModel.h"

#include <QAbstractTableModel>

#include <vector>

// A table of whole rows shown through their column list (ExportColumns.h), replaced at once.
template <typename Row> class ColumnTableModel : public QAbstractTableModel
{
public:
    ColumnTableModel(const ExportColumns<Row> &columns, QObject *parent = nullptr)
        : QAbstractTableModel(parent), m_columns(columns)
    {
    }

    void setRows(std::vector<Row> rows)
    {
        // The reset makes views drop their selection and indexes, as no old row is matched to a
        // new one.
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // Cells have no children, so a valid parent reports zero rows.
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_columns.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        return ColumnModel::data(m_columns[std::size_t(index.column())], m_rows[std::size_t(index.row())],
                                 role);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal)
            return QAbstractTableModel::headerData(section, orientation, role);
        return ColumnModel::headerData(m_columns, section, role);
    }

private:
    // Held by reference: the column list must outlive the model.
    const ExportColumns<Row> &m_columns;
    std::vector<Row> m_rows;
};
