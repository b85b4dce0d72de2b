#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

// How a column's values are laid out and handled.
enum class ColumnKind {
    Text,    // a name: left-aligned; the CSV keeps a spreadsheet from reading it as a formula
    Figure,  // right-aligned
    Percent, // right-aligned, shaded from red to green by its value in the window
};

// One column of a table the course overview shows and exports. The window's model, the CSV
// and the PDF all read the same list, so a column is added in one place and lands in all.
template <typename Row>
struct ExportColumn {
    QString title;
    int width = 2; // share of the PDF page's width, against the other columns' shares
    ColumnKind kind = ColumnKind::Figure;
    std::function<QString(const Row &)> text;      // as the CSV writes it; empty where there is none
    std::function<QString(const Row &)> shown;     // as the window and the PDF show it
    std::function<QVariant(const Row &)> sortKey;  // the window's order; a null value sorts last either way
    QString toolTip = {}; // the window's header explains the column with it
};

template <typename Row>
using ExportColumns = std::vector<ExportColumn<Row>>;

template <typename Row>
QStringList columnTitles(const ExportColumns<Row> &columns)
{
    QStringList titles;
    for (const ExportColumn<Row> &column : columns)
        titles.append(column.title);
    return titles;
}
