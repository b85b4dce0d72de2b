#pragma once

#include <QString>

class QTableView;

// A read-only table of whole rows, sortable, its rows of one height: the view never
// measures a hundred thousand of them.
QTableView *newTableView(const char *name, const QString &accessibleName);
