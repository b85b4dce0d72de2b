// A large class is sorted and filtered beside the window's thread. Whatever arrives, goes or
// changes meanwhile, the table and the figures end as those worked out at once.

#include "TableFixtures.h"
#include "ParticipantProxy.h"

#include <QSignalSpy>
#include <QTest>

using namespace TableFixtures;

namespace {

// Three folders whose files take turns, with marks in no order; "Zora" and "ähre" sort by
// German rules, not by their bytes.
QString fileAt(int i)
{
    static const QStringList names{"p", "Zora", "ähre", "Anna"};
    return QStringLiteral("g%1/%2%3.dat").arg(i % 3).arg(names.at(i % 4)).arg(i);
}

ClassBatch batchOf(int from, int to, const TAnswerRecord *forced = nullptr)
{
    const TAnswerRecord *records[] = {&Low, &High, &Middle, &High, &Low};
    ClassBatch batch;
    for (int i = from; i < to; ++i)
        batch.results.push_back(scoreParticipant(fileAt(i), forced ? *forced : *records[i % 5]));
    return batch;
}

struct Table {
    ClassTableModel model;
    ParticipantProxy proxy{&model};

    explicit Table(bool inTheBackground)
    {
        if (inTheBackground)
            model.setWorkedOutAtOnce(0);
    }
    void settle() { QTRY_VERIFY(!proxy.isOrdering() && !model.isFiltering() && !model.isCatchingUp()); }
};

} // namespace

class TestParticipantProxy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void changesWhileOrderingEndAsOrderedAtOnce_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addRow("by file") << int(ClassTableModel::FileColumn) << Qt::AscendingOrder;
        QTest::addRow("by file, descending") << int(ClassTableModel::FileColumn) << Qt::DescendingOrder;
        QTest::addRow("by overall percent, descending") << Overall << Qt::DescendingOrder;
        QTest::addRow("by chapter 1, empty cells last") << 1 << Qt::AscendingOrder;
    }

    void changesWhileOrderingEndAsOrderedAtOnce()
    {
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        Table table(true);
        table.model.applyBatch(batchOf(0, 60));
        table.settle();
        QSignalSpy ordered(&table.proxy, &ParticipantProxy::ordered);
        table.proxy.sort(column, order);
        QVERIFY(table.proxy.isOrdering());
        // Meanwhile: new files, files read again with other marks, files gone.
        table.model.applyBatch(batchOf(60, 80));
        table.model.applyBatch(batchOf(10, 20, &High));
        ClassBatch removal;
        for (int i = 30; i < 40; ++i)
            removal.removed.append(fileAt(i));
        table.model.applyBatch(std::move(removal));
        table.settle();
        QVERIFY(!ordered.isEmpty());

        Table atOnce(false);
        atOnce.model.applyBatch(batchOf(0, 30));
        atOnce.model.applyBatch(batchOf(40, 80));
        atOnce.model.applyBatch(batchOf(10, 20, &High));
        atOnce.proxy.sort(column, order);
        atOnce.settle();
        QCOMPARE(shown(table.proxy), shown(atOnce.proxy));
        QCOMPARE(table.proxy.rowCount(), 70);
    }

    // A filter's figures come from beside the window's thread; parts that arrive meanwhile
    // wait and then count, and the rows follow the figures.
    void aFilterWorkedOutBesideTakesThePartsThatArriveMeanwhile()
    {
        Table table(true);
        table.model.applyBatch(batchOf(0, 60));
        table.proxy.sort(Overall, Qt::DescendingOrder);
        table.settle();
        QSignalSpy filtered(&table.model, &ClassTableModel::filterChanged);
        table.model.setFilter({QStringLiteral("zora"), {}});
        QVERIFY(table.model.isFiltering());
        QCOMPARE(table.model.results().includedCount(), 60); // the old figures until the new hold
        table.model.setFilter({QStringLiteral("ZORA"), QStringLiteral("g1")}); // typed on meanwhile
        table.model.applyBatch(batchOf(60, 80));
        table.settle();
        QCOMPARE(filtered.count(), 1);

        Table atOnce(false);
        atOnce.model.applyBatch(batchOf(0, 80));
        atOnce.model.setFilter({QStringLiteral("ZORA"), QStringLiteral("g1")});
        atOnce.proxy.sort(Overall, Qt::DescendingOrder);
        atOnce.settle();
        QCOMPARE(shown(table.proxy), shown(atOnce.proxy));
        QCOMPARE(table.proxy.rowCount(), 7); // Zora1, 13, 25, 37, 49, 61, 73
        QCOMPARE(table.model.results().includedCount(), 7);
        QCOMPARE(table.model.results().spread().figures(6).count, 7);
        const auto groupCounts = [](const ClassResults &results) {
            QStringList counts;
            for (const auto &[group, spread] : results.groupSpreads())
                counts.append(group + QLatin1Char(' ') + QString::number(spread->figures(6).count));
            return counts;
        };
        QCOMPARE(groupCounts(table.model.results()), groupCounts(atOnce.model.results()));
        QCOMPARE(table.model.results().questions().front().participants,
                 atOnce.model.results().questions().front().participants);
    }
};

QTEST_MAIN(TestParticipantProxy)
#include "test_participant_proxy.moc"
