#pragma once

#include "AnswerRecord.h"
#include "TestBytes.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTest>

// What the course window's tests write into a class folder and read from its tables.
namespace WindowTestHelpers {

// As a participant's quiz saves it: the whole file replaced at once.
inline void saveAnswerFile(const QString &path, const TAnswerRecord &record)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(TestBytes::ofRecord(record));
    QVERIFY(file.commit());
}

// The texts of one row or one column of a table, as shown.
inline QStringList row(const QAbstractItemModel *model, int row)
{
    QStringList texts;
    for (int column = 0; column < model->columnCount(); ++column)
        texts.append(model->index(row, column).data().toString());
    return texts;
}

inline QStringList column(const QAbstractItemModel *model, int column)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row, column).data().toString());
    return texts;
}

} // namespace WindowTestHelpers
