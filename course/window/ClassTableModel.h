#pragma once

#include "ClassBatchSink.h"
#include "ClassResults.h"
#include "ColumnModel.h"

#include <QAbstractTableModel>
#include <QCollatorSortKey>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QReadWriteLock>
#include <QTimer>

#include <chrono>
#include <deque>
#include <vector>

// The class table: one row per usable answer file, its columns those of the exports
// (ClassColumns::participants()). Owns the class's results;
// every change goes through applyBatch() so the rows, the chart's and the item
// analysis's figures never disagree.
// The table catches up a slice of a frame at a time: parts arriving while a turn of the
// event loop has spent its slice wait for the next turn, and rows of files that are gone
// leave as many runs of neighbouring rows at a time as fit in a slice, so the window stays
// responsive while thousands come or go. Rows are queued to go by key, not by number, so
// parts arriving meanwhile (new rows, changed rows, further removals) find every row where
// it is.
class ClassTableModel : public QAbstractTableModel, public ClassBatchSink
{
    Q_OBJECT

public:
    static constexpr int FileColumn = 0;
    static constexpr int SortRole = ColumnModel::SortRole;

    explicit ClassTableModel(QObject *parent = nullptr);

    const ClassResults &results() const { return m_results; }
    // Held for reading by work beside the window's thread that copies the results; the
    // model changes them only under it for writing, and leaves its catching up to the next
    // turn rather than wait while a copy is made.
    QReadWriteLock &sharing() const { return m_sharing; }
    // The row's file name as the German collation orders it (FileNameOrder.h), kept with
    // the row so that sorting compares bytes instead of asking the collator each time.
    const QCollatorSortKey &fileSortKey(int row) const { return m_fileKeys[std::size_t(row)]; }

    // The time one turn of the event loop may spend taking parts in and rows out.
    static constexpr std::chrono::microseconds Slice{6000};

    void applyBatch(ClassBatch &&batch) override;
    void clear() override;
    // Whether parts wait or rows are still queued to go; caughtUp() follows when all is in.
    bool isCatchingUp() const override { return !m_arriving.empty() || !m_leaving.empty(); }
    // Takes every waiting part in and every queued row out now: an export must hold the
    // class as read, without files already found gone.
    void catchUpNow();
    // Tests take one part or one run of rows a turn, to see parts arriving in between.
    void setSlice(std::chrono::microseconds slice) { m_slice = slice; }
    // The participants the rows, the figures and the exports take. A large class's figures
    // are worked out beside the window's thread, and the rows wait for them meanwhile;
    // filterChanged() follows when the filter holds.
    void setFilter(const ParticipantFilter &filter);
    // Up to this many rows the figures for a filter, and the order of the rows, are worked
    // out at once; beyond it beside the window's thread. Tests lower it to see that work.
    static constexpr int WorkedOutAtOnce = 4000;
    void setWorkedOutAtOnce(int rows) { m_workedOutAtOnce = rows; }
    int workedOutAtOnce() const { return m_workedOutAtOnce; }
    // Whether the figures for a filter are being worked out.
    bool isFiltering() const { return m_filterPending; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

Q_SIGNALS:
    // The chart's and item analysis's figures or the unusable files changed.
    void figuresChanged();
    void unusableChanged();
    void filterChanged();
    void caughtUp();

private:
    // Whether this turn of the event loop may still take work; the first call in a turn
    // opens it.
    bool turnHasRoom();
    void catchUp(std::chrono::nanoseconds budget);
    void take(ClassBatch &&batch);
    void announceChanged(std::vector<int> &rows); // rows whose file was read again
    void queueRemoval(const QStringList &files);
    // Takes out the last queued run of neighbouring rows, or its last part if it is long.
    void removeLastRun();
    void startFiltering();
    void filteringFinished(); // takes the figures in, or works them out again for a newer filter

    ClassResults m_results;
    std::vector<QCollatorSortKey> m_fileKeys; // of each row
    std::deque<ClassBatch> m_arriving;
    std::vector<ClassResults::RowKey> m_leaving; // rising
    QTimer m_nextTurn;
    QElapsedTimer m_turn; // valid while a turn is open
    std::chrono::microseconds m_slice = Slice;
    mutable QReadWriteLock m_sharing{QReadWriteLock::Recursive};
    int m_workedOutAtOnce = WorkedOutAtOnce;
    ParticipantFilter m_wantedFilter; // the last asked for
    QFutureWatcher<std::pair<ParticipantFilter, ClassResults::Figures>> m_filtering;
    bool m_filterPending = false; // until the work's figures are taken in
};
