#pragma once

#include "ClassResults.h"
#include "ParticipantFilter.h"

#include <QAbstractProxyModel>
#include <QFutureWatcher>

#include <atomic>
#include <functional>
#include <vector>

class ClassTableModel;
class ParticipantOrder;

// The class table as the trainer sees it: only the rows the model's participant filter takes,
// so the rows and the figures agree, in the order of the column sorted by (ParticipantOrder).
// Rows that come, go or change take their places as they do, a part at a time. Sorting by
// another column or filtering anew orders a large class (ClassTableModel::workedOutAtOnce())
// beside the window's thread, while the table keeps its order until the new one is applied
// in one step, so the window answers meanwhile at a hundred thousand rows.
class ParticipantProxy : public QAbstractProxyModel
{
    Q_OBJECT

public:
    explicit ParticipantProxy(ClassTableModel *model, QObject *parent = nullptr);
    ~ParticipantProxy() override;

    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Whether an order or filter asked for is still being worked out.
    bool isOrdering() const { return m_orderPending; }

Q_SIGNALS:
    // The order and filter last asked for are shown.
    void ordered();

private:
    // What the work beside the window's thread hands back: the rows the filter takes, in
    // order, as they stood when it began (by number and by key).
    struct Ordered {
        quint64 changes = 0; // rows that had come or gone before it began
        int column = -1;
        Qt::SortOrder order = Qt::AscendingOrder;
        ParticipantFilter filter;
        std::vector<int> rows;
        std::vector<ClassResults::RowKey> keys;
        ClassResults::RowKey firstLater = 0; // rows with this key or later came after it began
    };

    ParticipantOrder shownOrder() const;
    bool taken(int sourceRow) const;
    void reorder(); // after a new column, order or filter
    void startOrdering();
    void applyOrdered();
    void showRows(std::vector<int> rows); // in the order given, resetting the table
    void insertShown(std::vector<int> rows);
    // Changes the shown rows' order (not their number) and keeps the views' places.
    void changeLayout(const std::function<void()> &change);
    void noteShownAt();

    void sourceRowsInserted(int first, int last);
    void sourceRowsAboutToBeRemoved(int first, int last);
    void sourceRowsRemoved(int first, int last);
    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                           const QList<int> &roles);
    void sourceReset();

    ClassTableModel *m_model;
    std::vector<int> m_rows;    // the source row of each shown row
    std::vector<int> m_shownAt; // the shown row of each source row, -1 where not shown
    // The order asked for (column -1: the model's own), and the order shown, which rows that
    // come or change keep until an order asked for is applied.
    int m_column = -1;
    Qt::SortOrder m_order = Qt::AscendingOrder;
    int m_shownColumn = -1;
    Qt::SortOrder m_shownOrder = Qt::AscendingOrder;
    // Counted under the model's sharing lock, so the work beside the thread reads it there.
    std::atomic<quint64> m_changes{0};
    QFutureWatcher<Ordered> m_ordering;
    bool m_orderPending = false; // until the work's order is applied
    bool m_orderAgain = false;   // asked for while the last order was still being worked out
    // Rows read again while an order is worked out: they may belong elsewhere now.
    std::vector<ClassResults::RowKey> m_changedMeanwhile;
    bool m_removing = false; // between announcing rows that go and their going
};
