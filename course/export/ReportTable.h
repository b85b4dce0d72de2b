#pragma once

#include "ExportColumns.h"

#include <QList>
#include <QString>
#include <QStringList>

// A table of the class report, which runs over as many pages as its rows need, its header
// repeated on each.
struct TableSection {
    QString heading;
    QStringList header;
    QList<QStringList> rows;
    QList<int> widths;       // relative column widths
    QList<bool> leftAligned; // names to the left, figures to the right
    // Whether the cells' words count for the columns' least widths, as the header's always
    // do; off where cells are file names, which break anywhere, or too many to measure.
    bool wholeCellWords = true;
};

template <typename Row>
TableSection sectionOf(const QString &heading, const ExportColumns<Row> &columns)
{
    TableSection section;
    section.heading = heading;
    section.header = columnTitles(columns);
    for (const ExportColumn<Row> &column : columns) {
        section.widths.append(column.width);
        section.leftAligned.append(column.kind == ColumnKind::Text);
    }
    return section;
}

// A row as the window shows it, "–" in the cells that hold nothing.
template <typename Row>
void addRow(TableSection &section, const ExportColumns<Row> &columns, const Row &row)
{
    QStringList cells;
    cells.reserve(qsizetype(columns.size()));
    for (const ExportColumn<Row> &column : columns) {
        const QString shown = column.shown(row);
        cells.append(shown.isEmpty() ? QStringLiteral("–") : shown);
    }
    section.rows.append(cells);
}

// The columns' widths out of `total`: by their shares, except that none is narrower than its
// least width; those that would be get that width and the others share the rest.
QList<qreal> fitWidths(const QList<int> &shares, const QList<qreal> &least, qreal total);
