#pragma once

#include "CsvText.h"
#include "ExportColumns.h"

namespace ClassCsv {

// A row's fields as the CSV writes them: names a spreadsheet would take for a formula are
// kept text (CsvText::asText).
template <typename Row>
QStringList fields(const ExportColumns<Row> &columns, const Row &row)
{
    QStringList line;
    line.reserve(qsizetype(columns.size()));
    for (const ExportColumn<Row> &column : columns) {
        const QString text = column.text(row);
        line.append(column.kind == ColumnKind::Text ? CsvText::asText(text) : text);
    }
    return line;
}

} // namespace ClassCsv
