#pragma once

#include "ColourContrast.h"
#include "ExportColumns.h"

#include <QColor>
#include <QSortFilterProxyModel>

// What a table model shows of a column list (ExportColumns.h), role by role.
namespace ColumnModel {

inline constexpr int SortRole = Qt::UserRole;

// From red at 0 % through yellow to green at 100 %, light enough for black text.
inline QColor shadeFor(int percent)
{
    return QColor::fromHsv(percent * 120 / 100, 90, 255);
}

template <typename Row>
QVariant data(const ExportColumn<Row> &column, const Row &row, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return column.shown(row);
    case SortRole:
        return column.sortKey(row);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue((column.kind == ColumnKind::Text ? Qt::AlignLeft : Qt::AlignRight) |
                                   Qt::AlignVCenter);
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        if (column.kind != ColumnKind::Percent || column.shown(row).isEmpty())
            return {};
        // The text on a shade is picked by the shade, whatever the palette's text colour.
        const QColor shade = shadeFor(column.sortKey(row).toInt());
        return role == Qt::BackgroundRole ? shade : ColourContrast::textColourOn(shade);
    }
    case Qt::ToolTipRole:
        // A figure explains itself as its column's header does.
        return column.toolTip.isEmpty() ? QVariant() : QVariant(column.toolTip);
    case Qt::AccessibleTextRole: {
        // The only empty cells are chapters a participant has not confirmed.
        const QString shown = column.shown(row);
        return QStringLiteral("%1: %2").arg(column.title,
                                            shown.isEmpty() ? QStringLiteral("nicht bearbeitet") : shown);
    }
    default:
        return {};
    }
}

template <typename Row>
QVariant headerData(const ExportColumns<Row> &columns, int section, int role)
{
    if (section < 0 || std::size_t(section) >= columns.size())
        return {};
    const ExportColumn<Row> &column = columns[std::size_t(section)];
    if (role == Qt::DisplayRole)
        return column.title;
    if (role == Qt::ToolTipRole && !column.toolTip.isEmpty())
        return column.toolTip;
    return {};
}

} // namespace ColumnModel

// Sorts a column model by ColumnModel::SortRole: names as German readers expect, figures by
// value, and cells without a value last in either direction.
class ColumnSortProxy : public QSortFilterProxyModel
{
public:
    explicit ColumnSortProxy(QAbstractItemModel *source, QObject *parent = nullptr);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};
