#pragma once

#include "ExportColumns.h"
#include "ItemRanking.h"

#include <optional>

// A figure that may be undefined: "–" on screen, empty in the CSV, last in order. Decimals
// with a comma, the window and the PDF with the unit.
template <typename Row>
ExportColumn<Row> figureColumn(const QString &title, int width,
                               const std::function<std::optional<double>(const Row &)> &value, int decimals,
                               const QString &unit)
{
    return {title,
            width,
            ColumnKind::Figure,
            [=](const Row &row) { return germanDecimal(value(row), decimals); },
            [=](const Row &row) { return figureText(value(row), decimals, unit); },
            [=](const Row &row) {
                const std::optional<double> figure = value(row);
                return figure ? QVariant(*figure) : QVariant();
            }};
}
