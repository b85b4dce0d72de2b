#pragma once

#include "ClassColumns.h"
#include "ClassFixtures.h"
#include "ClassTableModel.h"

#include <QAbstractItemModel>
#include <QStringList>

// What the class table's tests fill it with and read from it.
namespace TableFixtures {

inline const TAnswerRecord Low = ClassFixtures::chapter6With({});                     // 12 %
inline const TAnswerRecord Middle = ClassFixtures::chapter6With({1, 2, 3, 4});        // 50 %
inline const TAnswerRecord High = ClassFixtures::chapter6With({1, 2, 3, 4, 5, 6, 7}); // 100 %
inline const int Overall = int(ClassColumns::participants().size()) - 1;              // the overall percent

// The table as the trainer sees it: every row's file and overall percent, top to bottom.
inline QStringList shown(const QAbstractItemModel &table)
{
    QStringList rows;
    for (int row = 0; row < table.rowCount(); ++row)
        rows.append(table.index(row, ClassTableModel::FileColumn).data().toString() + QLatin1Char(' ') +
                    table.index(row, Overall).data().toString());
    return rows;
}

} // namespace TableFixtures
