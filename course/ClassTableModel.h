#pragma once

#include "ClassResults.h"

#include <QAbstractTableModel>

// The class table: one row per usable answer file, with its path, the six chapter
// percentages, the number of confirmed chapters and the total. Owns the class's results;
// every change goes through applyBatch() so the rows, the chart's and the item
// analysis's figures never disagree.
class ClassTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        FileColumn = 0,
        FirstChapterColumn = 1,
        ConfirmedColumn = 7,
        TotalColumn = 8,
        ColumnCount = 9
    };
    static constexpr int SortRole = Qt::UserRole;

    explicit ClassTableModel(QObject *parent = nullptr);

    const ClassResults &results() const { return m_results; }

    void applyBatch(ClassBatch &&batch);
    void clear();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static QString columnTitle(int column); // as in the CSV header

Q_SIGNALS:
    // The chart's and item analysis's figures or the unusable files changed.
    void figuresChanged();
    void unusableChanged();

private:
    void removeRowsOf(const QStringList &files);
    int valueAt(const ParticipantResult &result, int column) const; // -1 where empty

    ClassResults m_results;
};
