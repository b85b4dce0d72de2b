/*
 * Feeds sort keys and file names to the sorting proxies and compares the row order that comes out
 * with an expected list. The first test is table-driven: a data row gives keys, a direction and
 * the expected order, and a one-column model carries the keys. The second takes a scored batch
 * through the class table's model and its proxy and holds the result against the comparison
 * function itself.
 */
#include "ClassTableModel.h"
#include "ColumnModel.h"
#include "FileNameOrder.h"
#include "ParticipantProxy.h"

#include <QStandardItemModel>
#include <QTest>

#include <algorithm>

// The window's tables sort through this proxy: names in German order, figures by value,
// and cells without a value last whichever way the trainer sorts.
class TestColumnSortProxy : public QObject
{
    Q_OBJECT

private:
    // Puts the keys into one column under the sort role, sorts through the proxy and reads the
    // same role back row by row, so the result holds the very keys that went in, empty ones
    // included.
    static QVariantList sorted(const QVariantList &keys, Qt::SortOrder order)
    {
        QStandardItemModel model(int(keys.size()), 1);
        for (int row = 0; row < keys.size(); ++row)
            model.setData(model.index(row, 0), keys.at(row), ColumnModel::SortRole);
        ColumnSortProxy proxy(&model);
        proxy.sort(0, order);
        QVariantList result;
        for (int row = 0; row < proxy.rowCount(); ++row)
            result.append(proxy.index(row, 0).data(ColumnModel::SortRole));
        return result;
    }

private Q_SLOTS:
    void order_data()
    {
        QTest::addColumn<QVariantList>("keys");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QVariantList>("expected");
        const QVariant none;
        // Two empty entries, so that "last" is tested for more than one; the negative figure and
        // the zero show that an empty cell is not ranked as 0.
        const QVariantList figures{0.42, none, -0.3, 1000.0, none, 0.0};
        QTest::addRow("figures ascending, none last")
            << figures << Qt::AscendingOrder << QVariantList{-0.3, 0.0, 0.42, 1000.0, none, none};
        QTest::addRow("figures descending, none still last")
            << figures << Qt::DescendingOrder << QVariantList{1000.0, 0.42, 0.0, -0.3, none, none};
        const QVariantList names{"Zora.dat", "Öl.dat", "anna.dat", "Otto.dat", "teil10.dat", "teil2.dat"};
        QTest::addRow("names in German order")
            << names << Qt::AscendingOrder
            << QVariantList{"anna.dat", "Öl.dat", "Otto.dat", "teil2.dat", "teil10.dat", "Zora.dat"};
        QTest::addRow("names backwards")
            << names << Qt::DescendingOrder
            << QVariantList{"Zora.dat", "teil10.dat", "teil2.dat", "Otto.dat", "Öl.dat", "anna.dat"};
    }

    void order()
    {
        QFETCH(QVariantList, keys);
        QFETCH(Qt::SortOrder, order);
        QFETCH(QVariantList, expected);
        QCOMPARE(sorted(keys, order), expected);
    }

    // The class table sorts its file names through keys it keeps per row: the same order
    // as the collator's, names equal to it but for case included.
    void fileNamesSortThroughTheirKeysAsTheCollatorSorts()
    {
        QStringList names{"Zora.dat",   "gruppe b/Öl.dat", "anna.dat",        "Anna.dat", "Otto.dat",
                          "teil10.dat", "teil2.dat",       "gruppe b/ol.dat", "ähre.dat", "Ahre.dat"};
        ClassBatch batch;
        for (const QString &name : names)
            batch.results.push_back(scoreParticipant(name, TAnswerRecord()));
        ClassTableModel model;
        model.applyBatch(std::move(batch));
        model.catchUpNow();
        ParticipantProxy proxy(&model);
        proxy.sort(ClassTableModel::FileColumn, Qt::AscendingOrder);
        // std::sort is not stable, so the two lists agree dependably only if fileNameLess decides
        // between every two of these names, anna.dat and Anna.dat included.
        std::sort(names.begin(), names.end(),
                  [](const QString &a, const QString &b) { return fileNameLess(a, b); });
        QStringList shown;
        for (int row = 0; row < proxy.rowCount(); ++row)
            shown.append(proxy.index(row, ClassTableModel::FileColumn).data().toString());
        QCOMPARE(shown, names);
    }
};

QTEST_MAIN(TestColumnSortProxy)
#include "test_column_sort_proxy.moc"
