#pragma once

#include <Qt>

#include <vector>

class ClassTableModel;

// How the class table's rows compare when sorted by one of its columns: file names as German
// readers expect them (through the keys the model keeps with its rows), figures by value,
// cells without a value last in either direction, and rows that compare equal in the order
// they stand in the model. Column -1 is the model's own order. Reads the model, so it is used
// on the window's thread or beside it under the model's sharing lock.
class ParticipantOrder
{
public:
    ParticipantOrder(const ClassTableModel &model, int column, Qt::SortOrder order);

    // Notes every row's figure once, for sorting many rows: a figure is then looked up, not
    // worked out anew in each comparison.
    void noteFigures();

    // Whether source row `left` comes before source row `right`.
    bool operator()(int left, int right) const;

private:
    double figure(int row) const; // NaN where the cell is empty

    const ClassTableModel *m_model;
    int m_column;
    Qt::SortOrder m_order;
    std::vector<double> m_figures; // of every row, once noted
};
