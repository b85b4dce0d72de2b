#include "ClassTableModel.h"

#include "ColourContrast.h"
#include "QuestionCatalogue.h"

#include <QColor>

namespace {

// From red at 0 % through yellow to green at 100 %, light enough for black text.
QColor shadeFor(int percent)
{
    return QColor::fromHsv(percent * 120 / 100, 90, 255);
}

} // namespace

ClassTableModel::ClassTableModel(QObject *parent) : QAbstractTableModel(parent) {}

QString ClassTableModel::columnTitle(int column)
{
    if (column == FileColumn)
        return QStringLiteral("Datei");
    if (column == ConfirmedColumn)
        return QStringLiteral("Bearbeitet");
    if (column == TotalColumn)
        return QStringLiteral("Gesamt");
    return QStringLiteral("Kapitel %1").arg(column);
}

void ClassTableModel::applyBatch(ClassBatch &&batch)
{
    bool unusableChangedNow = false;
    std::vector<ParticipantResult> added;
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
        m_results.replace(row, std::move(result));
        Q_EMIT dataChanged(index(int(row), 0), index(int(row), ColumnCount - 1));
    }
    if (!added.empty()) {
        const int first = rowCount();
        beginInsertRows({}, first, first + int(added.size()) - 1);
        for (ParticipantResult &result : added)
            m_results.append(std::move(result));
        endInsertRows();
    }
    for (const UnusableFile &file : batch.unusable) {
        if (const qsizetype row = m_results.rowOf(file.file); row >= 0)
            removeRow(row);
        m_results.setUnusable(file);
        unusableChangedNow = true;
    }
    for (const QString &file : batch.removed) {
        if (const qsizetype row = m_results.rowOf(file); row >= 0)
            removeRow(row);
        if (m_results.unusable().contains(file)) {
            m_results.removeUnusable(file);
            unusableChangedNow = true;
        }
    }
    if (!batch.results.empty() || !batch.unusable.empty() || !batch.removed.isEmpty())
        Q_EMIT figuresChanged();
    if (unusableChangedNow)
        Q_EMIT unusableChanged();
}

void ClassTableModel::removeRow(qsizetype row)
{
    beginRemoveRows({}, int(row), int(row));
    m_results.removeRow(row);
    endRemoveRows();
}

void ClassTableModel::clear()
{
    beginResetModel();
    m_results.clear();
    endResetModel();
    Q_EMIT figuresChanged();
    Q_EMIT unusableChanged();
}

int ClassTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_results.results().size());
}

int ClassTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

int ClassTableModel::valueAt(const ParticipantResult &result, int column) const
{
    if (column == ConfirmedColumn)
        return result.confirmedCount;
    if (column == TotalColumn)
        return result.total;
    return result.chapterPercent(column);
}

QVariant ClassTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const ParticipantResult &result = m_results.results()[std::size_t(index.row())];
    const int column = index.column();
    if (column == FileColumn) {
        switch (role) {
        case Qt::DisplayRole:
        case SortRole:
        case Qt::ToolTipRole:
            return result.file;
        case Qt::AccessibleTextRole:
            return QStringLiteral("Datei %1").arg(result.file);
        default:
            return {};
        }
    }

    const int value = valueAt(result, column);
    const bool isPercent = column != ConfirmedColumn;
    const bool empty = value == ParticipantResult::NotConfirmed;
    switch (role) {
    case Qt::DisplayRole:
        if (empty)
            return QString();
        return isPercent ? QStringLiteral("%1 %").arg(value) : QString::number(value);
    case SortRole:
        return value;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (isPercent && !empty)
            return shadeFor(value);
        return {};
    case Qt::ForegroundRole:
        if (isPercent && !empty)
            return ColourContrast::textColourOn(shadeFor(value));
        return {};
    case Qt::AccessibleTextRole:
        if (empty)
            return QStringLiteral("%1: nicht bearbeitet").arg(columnTitle(column));
        return isPercent ? QStringLiteral("%1: %2 Prozent").arg(columnTitle(column)).arg(value)
                         : QStringLiteral("%1: %2 Kapitel").arg(columnTitle(column)).arg(value);
    default:
        return {};
    }
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return columnTitle(section);
    if (role == Qt::ToolTipRole && section >= FirstChapterColumn && section < ConfirmedColumn)
        return QuestionCatalogue::chapterTitle(section);
    return {};
}
