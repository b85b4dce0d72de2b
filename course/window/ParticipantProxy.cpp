/*
 * Shows the class table's rows filtered and sorted, keeping its own list of source rows in shown
 * order and the reverse lookup from source row to shown place. Changes in the source are worked
 * into both step by step, in the order shown at present. A new sorting or filter orders the rows
 * anew, at once for a small class and on another thread for a large one; that result is reconciled
 * with what changed meanwhile before it is shown. The wanted column and direction are therefore
 * kept apart from the shown ones until showRows() or a reset brings them together.
 */
#include "ParticipantProxy.h"

#include "ClassTableModel.h"
#include "ParticipantOrder.h"

#include <QReadLocker>
#include <QtConcurrent>

#include <algorithm>

ParticipantProxy::ParticipantProxy(ClassTableModel *model, QObject *parent)
    : QAbstractProxyModel(parent), m_model(model)
{
    QAbstractProxyModel::setSourceModel(model);
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { sourceRowsInserted(first, last); });
    // A removal is handled in two halves: the rows leave the list while the source still has them,
    // and the rest are renumbered once they are gone.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { sourceRowsAboutToBeRemoved(first, last); });
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) { sourceRowsRemoved(first, last); });
    connect(model, &QAbstractItemModel::dataChanged, this, &ParticipantProxy::sourceDataChanged);
    // Opens the reset that sourceReset() closes.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(model, &QAbstractItemModel::modelReset, this, &ParticipantProxy::sourceReset);
    connect(model, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    connect(model, &ClassTableModel::filterChanged, this, &ParticipantProxy::reorder);
    connect(&m_ordering, &QFutureWatcher<Ordered>::finished, this, &ParticipantProxy::applyOrdered);
    // sourceReset() ends a reset, so the first filling has to begin one itself.
    beginResetModel();
    sourceReset();
}

ParticipantProxy::~ParticipantProxy()
{
    m_ordering.waitForFinished(); // the work reads the model
}

QModelIndex ParticipantProxy::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || proxyIndex.model() != this)
        return {};
    return m_model->index(m_rows[std::size_t(proxyIndex.row())], proxyIndex.column());
}

QModelIndex ParticipantProxy::mapFromSource(const QModelIndex &sourceIndex) const
{
    // The size check covers a source that has grown before sourceRowsInserted() has run here. A
    // row the filter leaves out has place -1 and maps to no index.
    if (!sourceIndex.isValid() || std::size_t(sourceIndex.row()) >= m_shownAt.size())
        return {};
    const int shown = m_shownAt[std::size_t(sourceIndex.row())];
    return shown < 0 ? QModelIndex() : index(shown, sourceIndex.column());
}

QModelIndex ParticipantProxy::index(int row, int column, const QModelIndex &parent) const
{
    return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
}

QModelIndex ParticipantProxy::parent(const QModelIndex &) const
{
    return {};
}

bool ParticipantProxy::hasChildren(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_rows.empty();
}

int ParticipantProxy::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ParticipantProxy::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_model->columnCount();
}

void ParticipantProxy::sort(int column, Qt::SortOrder order)
{
    if (column == m_column && order == m_order)
        return;
    // Only the wish is noted here; the table keeps its shown order until the new one is ready.
    m_column = column;
    m_order = order;
    reorder();
}

// The order m_rows stands in now, which differs from the wanted one while an ordering is pending.
// Merging into m_rows must use this one, since a merge needs both parts sorted by the same
// comparison.
ParticipantOrder ParticipantProxy::shownOrder() const
{
    return {*m_model, m_shownColumn, m_shownOrder};
}

bool ParticipantProxy::taken(int sourceRow) const
{
    const ClassResults &results = m_model->results();
    return results.isIncluded(results.results()[std::size_t(sourceRow)]);
}

void ParticipantProxy::reorder()
{
    // While an ordering is pending, even a small class goes this way, so that the older result
    // cannot replace a newer order.
    if (m_model->rowCount() > m_model->workedOutAtOnce() || m_orderPending) {
        startOrdering();
        return;
    }
    std::vector<int> rows;
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (taken(row))
            rows.push_back(row);
    std::sort(rows.begin(), rows.end(), ParticipantOrder(*m_model, m_column, m_order));
    showRows(std::move(rows));
    Q_EMIT ordered();
}

void ParticipantProxy::startOrdering()
{
    // One ordering runs at a time. A further request is only noted, and applyOrdered() then drops
    // the result and starts again.
    if (m_orderPending) {
        m_orderAgain = true;
        return;
    }
    m_orderPending = true;
    m_orderAgain = false;
    m_changedMeanwhile.clear();
    // The model holds its changes back while the work reads it, a few hundred milliseconds
    // at a hundred thousand rows.
    m_ordering.setFuture(
        QtConcurrent::run([&model = *m_model, &changes = m_changes, column = m_column, order = m_order] {
            const QReadLocker lock(&model.sharing());
            Ordered made{changes.load(), column, order, model.results().filter(), {}, {}, 0};
            const ClassResults &results = model.results();
            for (std::size_t row = 0; row < results.results().size(); ++row)
                if (results.isIncluded(results.results()[row]))
                    made.rows.push_back(int(row));
            ParticipantOrder less(model, column, order);
            less.noteFigures();
            std::sort(made.rows.begin(), made.rows.end(), less);
            // Keys rise with the rows, so one past the last key separates known rows from later
            // ones: with a last key of 41, rows from key 42 on came afterwards.
            if (!results.results().empty())
                made.firstLater = results.keyAt(qsizetype(results.results().size()) - 1) + 1;
            // Row numbers shift when rows come or go; the keys still find the same rows then.
            made.keys.reserve(made.rows.size());
            for (const int row : made.rows)
                made.keys.push_back(results.keyAt(row));
            return made;
        }));
}

void ParticipantProxy::applyOrdered()
{
    Ordered made = m_ordering.result();
    m_orderPending = false;
    // An order for another column, direction or filter is of no use any more, so the work starts
    // over.
    if (m_orderAgain || made.column != m_column || made.order != m_order ||
        made.filter != m_model->results().filter()) {
        startOrdering();
        return;
    }
    const int count = m_model->rowCount();
    std::vector<int> rows;
    // With the same count no rows have come, gone or been reset, so the row numbers are still
    // right.
    if (made.changes == m_changes) {
        rows = std::move(made.rows);
    } else {
        // Rows came or went meanwhile: those still there keep the order worked out.
        rows.reserve(made.keys.size());
        for (const ClassResults::RowKey key : made.keys)
            if (const qsizetype row = m_model->results().rowOfKey(key); row >= 0)
                rows.push_back(int(row));
    }
    // Rows read again meanwhile take their places anew, as do rows that came.
    std::vector<char> placed(std::size_t(count), 0);
    // Marks: 0 for a row not in the worked-out order, 1 for one that is, 2 for one whose data
    // changed meanwhile. The 2 overrides the 1, as the row's place rests on an old figure.
    for (const int row : rows)
        placed[std::size_t(row)] = 1;
    for (const ClassResults::RowKey key : m_changedMeanwhile)
        if (const qsizetype row = m_model->results().rowOfKey(key); row >= 0)
            placed[std::size_t(row)] = 2;
    m_changedMeanwhile.clear();
    std::erase_if(rows, [&placed](int row) { return placed[std::size_t(row)] == 2; });
    // Rows stand in the order of their keys, so those that came meanwhile stand last.
    std::vector<int> later;
    int firstLater = count;
    while (firstLater > 0 && m_model->results().keyAt(firstLater - 1) >= made.firstLater)
        --firstLater;
    // A row that is both new and changed carries 2, so it is passed over here and collected once,
    // by the next loop. Both loops ask the filter again, since new data may let a row in or shut
    // it out.
    for (int row = firstLater; row < count; ++row)
        if (placed[std::size_t(row)] == 0 && taken(row))
            later.push_back(row);
    for (int row = 0; row < count; ++row)
        if (placed[std::size_t(row)] == 2 && taken(row))
            later.push_back(row);
    const ParticipantOrder less(*m_model, m_column, m_order);
    std::sort(later.begin(), later.end(), less);
    const auto middle = std::ptrdiff_t(rows.size());
    rows.insert(rows.end(), later.begin(), later.end());
    // Both parts are sorted by the same comparison, so merging them spares sorting the whole class
    // on the window's thread.
    std::inplace_merge(rows.begin(), rows.begin() + middle, rows.end(), less);
    showRows(std::move(rows));
    Q_EMIT ordered();
}

void ParticipantProxy::showRows(std::vector<int> rows)
{
    m_shownColumn = m_column;
    m_shownOrder = m_order;
    // The same rows in another order keep the views' places; other rows start the table anew.
    const bool sameRows =
        rows.size() == m_rows.size() &&
        std::all_of(rows.begin(), rows.end(), [this](int row) { return m_shownAt[std::size_t(row)] >= 0; });
    // Equal numbers and every row already shown mean the same set, as no row is listed twice.
    if (sameRows) {
        changeLayout([this, &rows] { m_rows = std::move(rows); });
        return;
    }
    beginResetModel();
    m_rows = std::move(rows);
    noteShownAt();
    endResetModel();
}

// Runs a change that only reorders m_rows and carries the persistent indexes, such as selections,
// along by their source rows. If place 0 shows source row 2 and the rows go from {2, 0, 1} to {0,
// 1, 2}, that index moves to place 2.
void ParticipantProxy::changeLayout(const std::function<void()> &change)
{
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList places = persistentIndexList();
    std::vector<int> sources;
    sources.reserve(std::size_t(places.size()));
    for (const QModelIndex &place : places)
        sources.push_back(m_rows[std::size_t(place.row())]);
    change();
    noteShownAt();
    QModelIndexList moved;
    moved.reserve(places.size());
    for (qsizetype place = 0; place < places.size(); ++place)
        moved.append(index(m_shownAt[std::size_t(sources[std::size_t(place)])], places.at(place).column()));
    changePersistentIndexList(places, moved);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Builds the reverse of m_rows: with four source rows and m_rows {2, 0} it gives {1, -1, 0, -1}.
void ParticipantProxy::noteShownAt()
{
    m_shownAt.assign(std::size_t(m_model->rowCount()), -1);
    for (std::size_t shown = 0; shown < m_rows.size(); ++shown)
        m_shownAt[std::size_t(m_rows[shown])] = int(shown);
}

// The new rows must already have their entries in m_shownAt, and the old ones their new numbers,
// because both are compared through the model.
void ParticipantProxy::insertShown(std::vector<int> rows)
{
    if (rows.empty())
        return;
    const ParticipantOrder less = shownOrder();
    std::sort(rows.begin(), rows.end(), less);
    // Rows mostly come in the order sorted by (files in the order of their paths), so they
    // go after the last; others go at the end first and then take their places in one step.
    const bool atTheEnd = m_rows.empty() || less(m_rows.back(), rows.front());
    const int first = int(m_rows.size());
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    m_rows.insert(m_rows.end(), rows.begin(), rows.end());
    // Noted before endInsertRows(), as views may map indexes as soon as they hear of the rows.
    for (std::size_t shown = std::size_t(first); shown < m_rows.size(); ++shown)
        m_shownAt[std::size_t(m_rows[shown])] = int(shown);
    endInsertRows();
    // Figures 1, 4 with a new 2 stand as 1, 4, 2 for a moment and are then merged to 1, 2, 4.
    if (!atTheEnd)
        changeLayout([this, first, &less] {
            std::inplace_merge(m_rows.begin(), m_rows.begin() + first, m_rows.end(), less);
        });
}

void ParticipantProxy::sourceRowsInserted(int first, int last)
{
    // Tells applyOrdered() that row numbers worked out before this no longer hold.
    ++m_changes;
    const int count = last - first + 1;
    // Shown rows behind the insertion move up: with rows 2 to 3 inserted, {3, 0, 1} becomes {5, 0,
    // 1}.
    for (int &row : m_rows)
        if (row >= first)
            row += count;
    m_shownAt.insert(m_shownAt.begin() + first, std::size_t(count), -1);
    std::vector<int> rows;
    for (int row = first; row <= last; ++row)
        if (taken(row))
            rows.push_back(row);
    insertShown(std::move(rows));
}

void ParticipantProxy::sourceRowsAboutToBeRemoved(int first, int last)
{
    std::vector<int> going;
    for (int row = first; row <= last; ++row)
        if (const int shown = m_shownAt[std::size_t(row)]; shown >= 0)
            going.push_back(shown);
    if (going.empty())
        return;
    const auto [lowest, highest] = std::minmax_element(going.begin(), going.end());
    int from = *lowest;
    // Places 3, 5, 4 span 5 - 3 + 1 = 3, as many as are going, so they lie together; places 3 and
    // 7 span 5 and do not.
    if (*highest - *lowest + 1 != int(going.size())) {
        // Spread over the table: gathered at its end first, in their order, so that one
        // announcement takes them out.
        changeLayout([this, first, last] {
            std::stable_partition(m_rows.begin(), m_rows.end(),
                                  [first, last](int row) { return row < first || row > last; });
        });
        from = int(m_rows.size() - going.size());
    }
    beginRemoveRows({}, from, from + int(going.size()) - 1);
    m_rows.erase(m_rows.begin() + from, m_rows.begin() + from + std::ptrdiff_t(going.size()));
    // The removal announced above stays open until sourceRowsRemoved() has renumbered the rest and
    // ends it.
    m_removing = true;
}

void ParticipantProxy::sourceRowsRemoved(int first, int last)
{
    ++m_changes;
    const int count = last - first + 1;
    // The removed rows have left m_rows already, so only those behind them move: with rows 2 to 3
    // gone, row 5 becomes 3. This is needed even where none of the removed rows was shown.
    for (int &row : m_rows)
        if (row > last)
            row -= count;
    noteShownAt();
    if (m_removing) {
        m_removing = false;
        endRemoveRows();
    }
}

void ParticipantProxy::sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                         const QList<int> &roles)
{
    const int first = topLeft.row();
    const int last = bottomRight.row();
    // Kept as keys, since the rows may shift before applyOrdered() looks them up.
    if (m_orderPending)
        for (int row = first; row <= last; ++row)
            m_changedMeanwhile.push_back(m_model->results().keyAt(row));
    // Rows whose figure sorted by changed may belong elsewhere now.
    const ParticipantOrder less = shownOrder();
    // Comparing with both neighbours is enough: unchanged rows are still in order among
    // themselves, so if no changed row clashes with a neighbour, the whole table is sorted.
    const auto outOfPlace = [this, &less](int row) {
        const int shown = m_shownAt[std::size_t(row)];
        return shown >= 0 &&
               ((shown > 0 && less(row, m_rows[std::size_t(shown) - 1])) ||
                (std::size_t(shown) + 1 < m_rows.size() && less(m_rows[std::size_t(shown) + 1], row)));
    };
    bool moved = false;
    if (m_shownColumn >= topLeft.column() && m_shownColumn <= bottomRight.column())
        for (int row = first; row <= last && !moved; ++row)
            moved = outOfPlace(row);
    if (moved)
        changeLayout([this, first, last, &less] {
            // The stable partition leaves the unchanged rows in order, so only the changed ones
            // are sorted before the merge.
            const auto kept = std::stable_partition(
                m_rows.begin(), m_rows.end(), [first, last](int row) { return row < first || row > last; });
            std::sort(kept, m_rows.end(), less);
            std::inplace_merge(m_rows.begin(), kept, m_rows.end(), less);
        });
    // Worked out after any move. One range covers all changed rows that are shown: places 2 and 7
    // announce 2 to 7, including those between; -1 means none is shown.
    int lowest = rowCount();
    int highest = -1;
    for (int row = first; row <= last; ++row)
        if (const int shown = m_shownAt[std::size_t(row)]; shown >= 0) {
            lowest = std::min(lowest, shown);
            highest = std::max(highest, shown);
        }
    if (highest >= 0)
        Q_EMIT dataChanged(index(lowest, topLeft.column()), index(highest, bottomRight.column()), roles);
}

// Expects a reset already begun. It fills and sorts the table at once whatever its size, and takes
// over the wanted order first, because shownOrder() reads it for the sort.
void ParticipantProxy::sourceReset()
{
    ++m_changes;
    m_shownColumn = m_column;
    m_shownOrder = m_order;
    m_rows.clear();
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (taken(row))
            m_rows.push_back(row);
    std::sort(m_rows.begin(), m_rows.end(), shownOrder());
    noteShownAt();
    endResetModel();
}
