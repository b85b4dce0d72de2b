#pragma once

#include "ClassBatchSink.h"
#include "ClassResults.h"
#include "ColumnModel.h"

#include <QAbstractTableModel>
#include <QTimer>

#include <chrono>
#include <vector>

// The class table: one row per usable answer file, its columns those of the exports
// (ClassColumns::participants()). Owns the class's results;
// every change goes through applyBatch() so the rows, the chart's and the item
// analysis's figures never disagree.
// Rows of files that are gone leave a little at a time: each turn of the event loop takes
// out as many runs of neighbouring rows as fit in a slice of a frame, so the window stays
// responsive while thousands go. Rows are queued by key, not by number, so parts arriving
// meanwhile (new rows, changed rows, further removals) find every row where it is.
class ClassTableModel : public QAbstractTableModel, public ClassBatchSink
{
    Q_OBJECT

public:
    static constexpr int FileColumn = 0;
    static constexpr int SortRole = ColumnModel::SortRole;

    explicit ClassTableModel(QObject *parent = nullptr);

    const ClassResults &results() const { return m_results; }

    // The time one turn of the event loop may spend taking rows out.
    static constexpr std::chrono::microseconds RemovalSlice{6000};

    void applyBatch(ClassBatch &&batch) override;
    void clear() override;
    // Whether rows are still queued to go; removalFinished() follows when the last has gone.
    bool isRemoving() const override { return !m_leaving.empty(); }
    // Takes every queued row out now: an export must not hold files already found gone.
    void finishRemoval();
    // Tests take one run of rows a turn, to see parts arriving in between.
    void setRemovalSlice(std::chrono::microseconds slice) { m_slice = slice; }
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
    void removalFinished();

private:
    void queueRemoval(const QStringList &files);
    void removeSome(std::chrono::nanoseconds budget);
    // Takes out the last queued run of neighbouring rows, or its last part if it is long.
    void removeLastRun();

    ClassResults m_results;
    std::vector<ClassResults::RowKey> m_leaving; // rising
    QTimer m_removal;
    std::chrono::microseconds m_slice = RemovalSlice;
};
