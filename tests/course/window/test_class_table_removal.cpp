// Rows of files that are gone leave the class table over several turns of the event loop.
// Whatever arrives meanwhile, the table ends as a table built afresh from the files left.

#include "TableFixtures.h"
#include "ParticipantProxy.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <functional>

using namespace TableFixtures;

namespace {

// Three folders whose files take turns in the listing, with marks in no order, so each
// folder's rows are spread over the table whichever column it is sorted by.
QString fileAt(int i)
{
    return QStringLiteral("g%1/p%2.dat").arg(i % 3).arg(i, 2, 10, QLatin1Char('0'));
}

ParticipantResult resultAt(int i)
{
    const TAnswerRecord *records[] = {&Low, &High, &Middle, &High, &Low};
    return scoreParticipant(fileAt(i), *records[i % 5]);
}

ClassBatch batchOf(const QList<int> &files)
{
    ClassBatch batch;
    for (const int i : files)
        batch.results.push_back(resultAt(i));
    return batch;
}

QList<int> allFiles()
{
    QList<int> files;
    for (int i = 0; i < 60; ++i)
        files.append(i);
    return files;
}

struct SortedTable {
    ClassTableModel model;
    ParticipantProxy proxy{&model};

    SortedTable(const ClassBatch &batch, int column, Qt::SortOrder order)
    {
        ClassBatch copy = batch;
        model.applyBatch(std::move(copy));
        proxy.sort(column, order);
    }
};

// The files of the class that `goes` picks, as a part that finds them gone; the rest, in
// order, in `kept`.
ClassBatch removalOf(const std::function<bool(int)> &goes, QList<int> &kept)
{
    ClassBatch removal;
    for (const int i : allFiles())
        if (goes(i))
            removal.removed.append(fileAt(i));
        else
            kept.append(i);
    return removal;
}

void waitForRemoval(ClassTableModel &model)
{
    QSignalSpy finished(&model, &ClassTableModel::caughtUp);
    if (model.isCatchingUp())
        QVERIFY(finished.wait(5000));
    QVERIFY(!model.isCatchingUp());
}

} // namespace

class TestClassTableRemoval : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spreadRowsGoAndTheRestKeepsItsOrder_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<bool>("oneRunATurn");
        QTest::addRow("by file, in slices")
            << int(ClassTableModel::FileColumn) << Qt::AscendingOrder << false;
        QTest::addRow("by file, a run a turn")
            << int(ClassTableModel::FileColumn) << Qt::AscendingOrder << true;
        QTest::addRow("by percent, a run a turn") << Overall << Qt::DescendingOrder << true;
    }

    void spreadRowsGoAndTheRestKeepsItsOrder()
    {
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        QFETCH(bool, oneRunATurn);
        SortedTable table(batchOf(allFiles()), column, order);
        if (oneRunATurn)
            table.model.setSlice(std::chrono::microseconds(0));
        // The trainer has a row selected that stays and one that goes.
        QItemSelectionModel selection(&table.proxy);
        const auto selectFile = [&](int i) {
            const int row = int(table.model.results().rowOf(fileAt(i)));
            selection.select(table.proxy.mapFromSource(table.model.index(row, 0)),
                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        };
        selectFile(7);  // g1, goes
        selectFile(11); // g2, stays

        QList<int> kept;
        table.model.applyBatch(removalOf([](int i) { return i % 3 == 1; }, kept));
        if (oneRunATurn)
            QVERIFY(table.model.isCatchingUp());
        waitForRemoval(table.model);

        const SortedTable afresh(batchOf(kept), column, order);
        QCOMPARE(shown(table.proxy), shown(afresh.proxy));
        QCOMPARE(table.model.results().spread().figures(6).count, int(kept.size()));
        const QModelIndexList selected = selection.selectedRows(ClassTableModel::FileColumn);
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().data().toString(), fileAt(11));
    }

    // A re-check ends while the rows of an earlier one are still leaving: a file that is
    // back keeps its row with its new content, new files come, more files go.
    void partsArrivingWhileRowsLeave()
    {
        SortedTable table(batchOf(allFiles()), ClassTableModel::FileColumn, Qt::AscendingOrder);
        table.model.setSlice(std::chrono::microseconds(0));
        ClassBatch first;
        for (int i = 1; i < 60; i += 3)
            first.removed.append(fileAt(i));
        table.model.applyBatch(std::move(first));
        QVERIFY(table.model.isCatchingUp());

        ClassBatch second;
        second.results.push_back(scoreParticipant(fileAt(4), High)); // back again, was Low
        second.results.push_back(scoreParticipant(QStringLiteral("neu.dat"), Middle));
        second.results.push_back(scoreParticipant(fileAt(5), Middle)); // changed, was Low
        second.removed = QStringList{fileAt(0), fileAt(59), fileAt(58)};
        second.unusable.push_back({fileAt(3), QStringLiteral("zu kurz")});
        table.model.applyBatch(std::move(second));
        waitForRemoval(table.model);

        ClassBatch expected;
        for (const int i : allFiles())
            if ((i % 3 != 1 || i == 4) && i != 0 && i != 59 && i != 58 && i != 3)
                expected.results.push_back(i == 4   ? scoreParticipant(fileAt(4), High)
                                           : i == 5 ? scoreParticipant(fileAt(5), Middle)
                                                    : resultAt(i));
        expected.results.push_back(scoreParticipant(QStringLiteral("neu.dat"), Middle));
        const SortedTable afresh(expected, ClassTableModel::FileColumn, Qt::AscendingOrder);
        QCOMPARE(shown(table.proxy), shown(afresh.proxy));
        QCOMPARE(table.model.results().spread().figures(6).count, int(expected.results.size()));
        QCOMPARE(table.model.results().unusable().keys(), QStringList{fileAt(3)});
    }

    // An export takes the class as it is now: the rows still queued to go leave at once,
    // caughtUp() comes once, and the stopped slices do not come back.
    void anExportTakesTheLeavingRowsOutAtOnce()
    {
        SortedTable table(batchOf(allFiles()), Overall, Qt::DescendingOrder);
        table.model.setSlice(std::chrono::microseconds(0));
        QList<int> kept;
        table.model.applyBatch(removalOf([](int i) { return i % 2 == 0; }, kept));
        QVERIFY(table.model.isCatchingUp());

        QSignalSpy finished(&table.model, &ClassTableModel::caughtUp);
        table.model.catchUpNow();
        QVERIFY(!table.model.isCatchingUp());
        QCOMPARE(finished.size(), 1);
        const SortedTable afresh(batchOf(kept), Overall, Qt::DescendingOrder);
        QCOMPARE(shown(table.proxy), shown(afresh.proxy));
        QCOMPARE(table.model.results().spread().figures(6).count, int(kept.size()));
        QCoreApplication::processEvents();
        QCOMPARE(finished.size(), 1);
    }

    // Opening a folder anew while rows are leaving forgets them; the new class fills in peace.
    void aNewReadingDropsTheRowsStillLeaving()
    {
        SortedTable table(batchOf(allFiles()), ClassTableModel::FileColumn, Qt::AscendingOrder);
        table.model.setSlice(std::chrono::microseconds(0));
        ClassBatch removal;
        for (int i = 0; i < 60; i += 2)
            removal.removed.append(fileAt(i));
        table.model.applyBatch(std::move(removal));
        QVERIFY(table.model.isCatchingUp());

        table.model.clear();
        QVERIFY(!table.model.isCatchingUp());
        table.model.applyBatch(batchOf({0, 2, 4}));
        QCoreApplication::processEvents(); // a turn in which nothing may go
        const SortedTable afresh(batchOf({0, 2, 4}), ClassTableModel::FileColumn, Qt::AscendingOrder);
        QCOMPARE(shown(table.proxy), shown(afresh.proxy));
    }
};

QTEST_MAIN(TestClassTableRemoval)
#include "test_class_table_removal.moc"
