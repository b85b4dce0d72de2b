#include "ClassTableModel.h"

#include "ClassColumns.h"
#include "FileNameOrder.h"

#include <QtConcurrent>

#include <algorithm>

namespace {

// The most rows one announcement takes out: a long run goes in parts, so a turn of the
// event loop can stop between them.
constexpr qsizetype MostRowsAtOnce = 500;

} // namespace

ClassTableModel::ClassTableModel(QObject *parent) : QAbstractTableModel(parent)
{
    m_nextTurn.setSingleShot(true);
    m_nextTurn.setInterval(0);
    connect(&m_filtering, &QFutureWatcher<std::pair<ParticipantFilter, ClassResults::Figures>>::finished,
            this, &ClassTableModel::filteringFinished);
    connect(&m_nextTurn, &QTimer::timeout, this, [this] {
        m_turn.invalidate();
        if (isCatchingUp() && turnHasRoom())
            catchUp(m_slice);
    });
}

bool ClassTableModel::turnHasRoom()
{
    if (!m_turn.isValid()) {
        // The zero timer fires once the event loop has turned, and closes this turn.
        m_turn.start();
        m_nextTurn.start();
        return true;
    }
    return std::chrono::nanoseconds(m_turn.nsecsElapsed()) < m_slice;
}

void ClassTableModel::applyBatch(ClassBatch &&batch)
{
    // Parts come one event each, and a burst of them is handled in one turn of the event
    // loop: those beyond the turn's slice wait for the next.
    m_arriving.push_back(std::move(batch));
    if (turnHasRoom())
        catchUp(m_slice);
}

void ClassTableModel::catchUpNow()
{
    while (m_filterPending) {
        m_filtering.waitForFinished();
        filteringFinished();
    }
    if (!isCatchingUp())
        return;
    turnHasRoom();
    catchUp(std::chrono::nanoseconds::max());
}

void ClassTableModel::catchUp(std::chrono::nanoseconds budget)
{
    if (m_filterPending)
        return; // the parts wait for the figures being worked out; their end takes them in
    if (!m_sharing.tryLockForWrite()) {
        if (budget != std::chrono::nanoseconds::max()) {
            m_nextTurn.start(); // a copy is being made: the parts wait a turn
            return;
        }
        m_sharing.lockForWrite();
    }
    do {
        if (!m_arriving.empty()) {
            ClassBatch batch = std::move(m_arriving.front());
            m_arriving.pop_front();
            take(std::move(batch));
        } else {
            removeLastRun();
        }
    } while (isCatchingUp() && std::chrono::nanoseconds(m_turn.nsecsElapsed()) < budget);
    m_sharing.unlock();
    if (isCatchingUp()) {
        if (!m_nextTurn.isActive())
            m_nextTurn.start();
        return;
    }
    Q_EMIT figuresChanged();
    Q_EMIT caughtUp();
}

void ClassTableModel::take(ClassBatch &&batch)
{
    // Room for every file found at once: growing moves every row, longer than a frame at a
    // hundred thousand.
    m_results.reserve(std::size_t(batch.listed));
    m_fileKeys.reserve(std::size_t(batch.listed));
    bool unusableChangedNow = false;
    std::vector<ParticipantResult> added;
    std::vector<int> changed;
    for (ParticipantResult &result : batch.results) {
        if (m_results.unusable().contains(result.file)) {
            m_results.removeUnusable(result.file);
            unusableChangedNow = true;
        }
        const qsizetype row = m_results.rowOf(result.file);
        if (row < 0) {
            added.push_back(std::move(result));
            continue;
        }
        // A file queued to go that is back again keeps its row.
        const ClassResults::RowKey key = m_results.keyAt(row);
        if (const auto queued = std::lower_bound(m_leaving.begin(), m_leaving.end(), key);
            queued != m_leaving.end() && *queued == key)
            m_leaving.erase(queued);
        m_results.replace(row, std::move(result));
        changed.push_back(int(row));
    }
    announceChanged(changed);
    if (!added.empty()) {
        const int first = rowCount();
        beginInsertRows({}, first, first + int(added.size()) - 1);
        for (ParticipantResult &result : added) {
            m_fileKeys.push_back(fileNameSortKey(result.file));
            m_results.append(std::move(result));
        }
        endInsertRows();
    }
    QStringList rowsToRemove;
    for (const UnusableFile &file : batch.unusable) {
        rowsToRemove.append(file.file);
        m_results.setUnusable(file);
        unusableChangedNow = true;
    }
    for (const QString &file : batch.removed) {
        rowsToRemove.append(file);
        if (m_results.unusable().contains(file)) {
            m_results.removeUnusable(file);
            unusableChangedNow = true;
        }
    }
    if (!batch.results.empty() || !batch.unusable.empty() || !batch.removed.isEmpty())
        Q_EMIT figuresChanged();
    if (unusableChangedNow)
        Q_EMIT unusableChanged();
    queueRemoval(rowsToRemove);
}

void ClassTableModel::announceChanged(std::vector<int> &rows)
{
    // Files come in the order of their rows, so a part read again changes runs of rows: one
    // announcement a run. The file column stays, so a table sorted by file keeps its order.
    std::sort(rows.begin(), rows.end());
    for (auto run = rows.begin(); run != rows.end();) {
        auto end = std::next(run);
        while (end != rows.end() && *end == *std::prev(end) + 1)
            ++end;
        Q_EMIT dataChanged(index(*run, FileColumn + 1), index(*std::prev(end), columnCount() - 1));
        run = end;
    }
}

void ClassTableModel::queueRemoval(const QStringList &files)
{
    const std::size_t before = m_leaving.size();
    for (const QString &file : files)
        if (const qsizetype row = m_results.rowOf(file); row >= 0)
            m_leaving.push_back(m_results.keyAt(row));
    if (m_leaving.size() == before)
        return;
    std::sort(m_leaving.begin() + qsizetype(before), m_leaving.end());
    std::inplace_merge(m_leaving.begin(), m_leaving.begin() + qsizetype(before), m_leaving.end());
    m_leaving.erase(std::unique(m_leaving.begin(), m_leaving.end()), m_leaving.end());
}

void ClassTableModel::removeLastRun()
{
    // Rows stand in the order of their keys, so the queued keys before the last one name the
    // rows before its row as long as no row stays between them.
    const qsizetype last = m_results.rowOfKey(m_leaving.back());
    auto firstKey = std::prev(m_leaving.end());
    qsizetype first = last;
    while (firstKey != m_leaving.begin() && last - first + 1 < MostRowsAtOnce && first > 0 &&
           m_results.keyAt(first - 1) == *std::prev(firstKey)) {
        --first;
        --firstKey;
    }
    beginRemoveRows({}, int(first), int(last));
    m_results.removeRange(first, last - first + 1);
    m_fileKeys.erase(m_fileKeys.begin() + first, m_fileKeys.begin() + last + 1);
    m_leaving.erase(firstKey, m_leaving.end());
    endRemoveRows();
}

void ClassTableModel::clear()
{
    if (m_filterPending) {
        m_filtering.waitForFinished(); // its figures were of the rows that go now
        m_filterPending = false;
    }
    const bool filterChangedNow = m_results.filter() != m_wantedFilter;
    {
        const QWriteLocker lock(&m_sharing);
        beginResetModel();
        m_results.clear();
        m_results.setFilter(m_wantedFilter);
        m_fileKeys = {};
        m_arriving.clear();
        m_leaving.clear();
        endResetModel();
    }
    if (filterChangedNow)
        Q_EMIT filterChanged();
    Q_EMIT figuresChanged();
    Q_EMIT unusableChanged();
}

void ClassTableModel::setFilter(const ParticipantFilter &filter)
{
    if (filter == m_wantedFilter)
        return;
    m_wantedFilter = filter;
    if (m_filterPending)
        return; // the running work's end starts it again
    if (rowCount() > m_workedOutAtOnce) {
        startFiltering();
        return;
    }
    {
        const QWriteLocker lock(&m_sharing);
        m_results.setFilter(filter);
    }
    Q_EMIT filterChanged();
    Q_EMIT figuresChanged();
}

void ClassTableModel::startFiltering()
{
    // The work reads the rows under the sharing lock; the model changes nothing meanwhile.
    m_filterPending = true;
    m_filtering.setFuture(QtConcurrent::run(
        [&results = std::as_const(m_results), &sharing = m_sharing, filter = m_wantedFilter] {
            const QReadLocker lock(&sharing);
            return std::pair{filter, results.figuresFor(filter)};
        }));
}

void ClassTableModel::filteringFinished()
{
    if (!m_filterPending || !m_filtering.isFinished())
        return; // taken in already by catchUpNow()
    auto [filter, figures] = m_filtering.result();
    if (filter != m_wantedFilter) {
        startFiltering();
        return;
    }
    m_filterPending = false;
    {
        const QWriteLocker lock(&m_sharing);
        m_results.setFilter(filter, std::move(figures));
    }
    Q_EMIT filterChanged();
    Q_EMIT figuresChanged();
    if (isCatchingUp())
        m_nextTurn.start();
}

int ClassTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_results.results().size());
}

int ClassTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(ClassColumns::participants().size());
}

QVariant ClassTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const ParticipantResult &result = m_results.results()[std::size_t(index.row())];
    if (role == Qt::ToolTipRole && index.column() == FileColumn)
        return result.file; // long paths are cut short on screen
    return ColumnModel::data(ClassColumns::participants()[std::size_t(index.column())], result, role);
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    return ColumnModel::headerData(ClassColumns::participants(), section, role);
}
