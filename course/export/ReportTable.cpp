/*
 * Divides a table's width among its columns by repeated rounds. `least` needs an entry for each
 * share.
 */
#include "ReportTable.h"

QList<qreal> fitWidths(const QList<int> &shares, const QList<qreal> &least, qreal total)
{
    QList<bool> atLeast(shares.size(), false);
    QList<qreal> widths(shares.size(), 0);
    // Each round fixes the columns that their share leaves too narrow; at most one per column.
    for (bool changed = true; changed;) {
        changed = false;
        qreal free = total;
        int units = 0;
        for (qsizetype column = 0; column < shares.size(); ++column) {
            if (atLeast.at(column))
                free -= least.at(column);
            else
                units += shares.at(column);
        }
        for (qsizetype column = 0; column < shares.size(); ++column) {
            if (atLeast.at(column)) {
                widths[column] = least.at(column);
                continue;
            }
            // Shares 1, 1, 2 of 100 give 25, 25, 50; if the first needs 40, the next round splits
            // the other 60 into 20 and 40.
            widths[column] = units > 0 ? free * shares.at(column) / units : 0;
            if (widths.at(column) < least.at(column)) {
                // Never undone, so the rounds end. Least widths that exceed the total are all
                // kept, and the table gets wider than it.
                atLeast[column] = true;
                changed = true;
            }
        }
    }
    return widths;
}
