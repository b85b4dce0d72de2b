/*
 * Lays the chapter figures of the groups out as one flat table, each row carrying its group's
 * name. The columns after the name wrap those of ClassColumns::chapters() and hand them the row's
 * figures, so a change there appears here as well. Each wrapper keeps its own copy of the column
 * it reads.
 */
#include "GroupColumns.h"

#include "ClassColumns.h"
#include "Glossary.h"
#include "GroupFigures.h"

namespace GroupColumns {

const ExportColumns<Row> &columns()
{
    static const ExportColumns<Row> made = [] {
        const auto text = [](const Row &row) { return row.group; };
        ExportColumns<Row> list{{QStringLiteral("Gruppe"), 4, ColumnKind::Text, text, text,
                                 [](const Row &row) { return QVariant(row.group); },
                                 Glossary::meaning(QStringLiteral("Gruppe"))}};
        // Each chapter column as it is, read for the row's figures.
        for (const ExportColumn<ChapterFigures> &column : ClassColumns::chapters())
            list.push_back({column.title, column.width, column.kind,
                            [column](const Row &row) { return column.text(row.figures); },
                            [column](const Row &row) { return column.shown(row.figures); },
                            [column](const Row &row) { return column.sortKey(row.figures); },
                            column.toolTip});
        return list;
    }();
    return made;
}

std::vector<Row> rows(const ClassResults &results)
{
    // A group's rows stay together, in the order groupFigures() gives: two groups of seven rows
    // make 14 rows, the name repeated in each.
    std::vector<Row> rows;
    for (const GroupFigures &group : groupFigures(results))
        for (const ChapterFigures &figures : group.rows)
            rows.push_back({group.group, figures});
    return rows;
}

} // namespace GroupColumns
