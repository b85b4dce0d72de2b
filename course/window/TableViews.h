#pragma once

#include <QString>

class QTableView;

// A read-only table of whole rows, sortable, its rows of one height: the view never
// measures a hundred thousand of them.
// The rows a column sized to its contents measures: more than a screen shows. Measuring
// a thousand rows (Qt's default) whenever rows come, go or change order takes longer than a
// frame; every figure is about as wide as the next, and a longer name further down is
// shown shortened.
inline constexpr int MeasuredRows = 50;

QTableView *newTableView(const char *name, const QString &accessibleName);
