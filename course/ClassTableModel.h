#pragma once

#include "ClassResults.h"
#include "ColumnModel.h"

#include <QAbstractTableModel>

// The class table: one row per usable answer file, its columns those of the exports
// (ClassColumns::participants()). Owns the class's results;
// every change goes through applyBatch() so the rows, the chart's and the item
// analysis's figures never disagree.
class ClassTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int FileColumn = 0;
    static constexpr int SortRole = ColumnModel::SortRole;

    explicit ClassTableModel(QObject *parent = nullptr);

    const ClassResults &results() const { return m_results; }

    void applyBatch(ClassBatch &&batch);
    void clear();
    // The participants the rows, the figures and the exports take.
    void setFilter(const ParticipantFilter &filter);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

Q_SIGNALS:
    // The chart's and item analysis's figures or the unusable files changed.
    void figuresChanged();
    void unusableChanged();
    void filterChanged();

private:
    void removeRowsOf(const QStringList &files);

    ClassResults m_results;
};
