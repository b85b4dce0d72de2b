#include "ClassFixtures.h"
#include "ClassReading.h"
#include "ClassResults.h"
#include "TestBytes.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using ClassFixtures::chapter6With;

namespace {

void makePath(const QString &path)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
}

void writeRecord(const QString &path, const TAnswerRecord &record)
{
    makePath(path);
    TestFiles::writeBytes(path, TestBytes::ofRecord(record));
}

} // namespace

class TestClassReading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsAnswerFilesInSubfoldersButNotThroughLinks()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("class"));
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
        writeRecord(root + QStringLiteral("/anna.dat"), TAnswerRecord{});
        writeRecord(root + QStringLiteral("/BERND.DAT"), TAnswerRecord{});
        writeRecord(root + QStringLiteral("/group/deep/carla.Dat"), TAnswerRecord{});
        writeRecord(root + QStringLiteral("/.hidden.dat"), TAnswerRecord{});
        TestFiles::writeBytes(root + QStringLiteral("/notes.txt"), "x");
        TestFiles::writeBytes(root + QStringLiteral("/data.dat.bak"), "x");
        writeRecord(elsewhere + QStringLiteral("/other.dat"), TAnswerRecord{});
        QVERIFY(QFile::link(elsewhere, root + QStringLiteral("/linked")));
        QVERIFY(QFile::link(root + QStringLiteral("/anna.dat"), root + QStringLiteral("/alias.dat")));

        QStringList folders;
        const QStringList expected{".hidden.dat", "BERND.DAT", "alias.dat", "anna.dat",
                                   "group/deep/carla.Dat"};
        QCOMPARE(answerFilesIn(root, &folders), expected);
        folders.sort();
        QCOMPARE(folders, (QStringList{root, root + "/group", root + "/group/deep"}));
    }

    void reasonsForUnusableFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addRow("empty") << "0"
                               << "zu kurz: 0 Bytes";
        QTest::addRow("one byte") << "1"
                                  << "zu kurz: 1 Byte";
        QTest::addRow("one short") << "394"
                                   << "zu kurz: 394 Bytes";
        QTest::addRow("pipe") << "pipe"
                              << "nicht lesbar";
        QTest::addRow("dangling link") << "dangling"
                                       << "nicht lesbar";
        QTest::addRow("folder") << "folder"
                                << "nicht lesbar";
    }

    void reasonsForUnusableFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.dat"));
        if (kind == u"pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == u"dangling")
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), path));
        else if (kind == u"folder")
            QVERIFY(QDir().mkdir(path));
        else
            TestFiles::writeBytes(path, QByteArray(kind.toInt(), '\1'));

        ParticipantResult result;
        UnusableFile unusable;
        QVERIFY(!readParticipantFile(dir.path(), QStringLiteral("x.dat"), result, unusable));
        QCOMPARE(unusable.file, QStringLiteral("x.dat"));
        QCOMPARE(unusable.reason, reason);
    }

    void readsLongerFilesFromTheirFirstRecord()
    {
        QTemporaryDir dir;
        TestFiles::writeBytes(dir.filePath(QStringLiteral("long.dat")),
                              TestBytes::ofRecord(chapter6With({1, 2, 3, 4})) + QByteArray(395, '\1'));
        ParticipantResult result;
        UnusableFile unusable;
        QVERIFY(readParticipantFile(dir.path(), QStringLiteral("long.dat"), result, unusable));
        QCOMPARE(result.chapterPercent(6), 62); // 5 of 8: q1 all, q2 only d
        QCOMPARE(int(result.confirmedCount), 1);
    }

    void passAfterAChangeReadsOnlyWhatChanged()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        writeRecord(root + QStringLiteral("/kept.dat"), chapter6With({}));
        writeRecord(root + QStringLiteral("/changed.dat"), chapter6With({}));
        writeRecord(root + QStringLiteral("/new.dat"), chapter6With({1, 2, 3, 4, 5, 6, 7}));
        const QDateTime lastPass = QDateTime::currentDateTime().addSecs(-60);
        // kept.dat dates from before the last pass; changed.dat was modified after it.
        QFile kept(root + QStringLiteral("/kept.dat"));
        QVERIFY(kept.open(QIODevice::ReadWrite));
        QVERIFY(kept.setFileTime(lastPass.addSecs(-60), QFileDevice::FileModificationTime));
        kept.close();

        ClassScanRequest request{root, {"kept.dat", "changed.dat", "gone.dat"}, lastPass};
        std::vector<ClassBatch> batches;
        scanClass(
            request, [] { return false; },
            [&](ClassBatch &&batch, int, int) { batches.push_back(std::move(batch)); });
        QCOMPARE(batches.size(), std::size_t(1));
        QStringList read;
        for (const ParticipantResult &result : batches[0].results)
            read.append(result.file);
        QCOMPARE(read, (QStringList{"changed.dat", "new.dat"}));
        QCOMPARE(batches[0].removed, QStringList{"gone.dat"});
    }

    void deliversInPartsAndStopsWhenCancelled()
    {
        QTemporaryDir dir;
        for (int i = 0; i < FilesPerBatch + 10; ++i)
            writeRecord(dir.filePath(QStringLiteral("p%1.dat").arg(i, 3, 10, QLatin1Char('0'))),
                        TAnswerRecord{});

        QList<int> done;
        std::size_t results = 0;
        scanClass(
            {dir.path(), {}, {}}, [] { return false; },
            [&](ClassBatch &&batch, int count, int total) {
                QCOMPARE(total, FilesPerBatch + 10);
                done.append(count);
                results += batch.results.size();
            });
        QCOMPARE(done, (QList<int>{FilesPerBatch, FilesPerBatch + 10}));
        QCOMPARE(results, std::size_t(FilesPerBatch + 10));

        int asked = 0;
        done.clear();
        scanClass(
            {dir.path(), {}, {}}, [&] { return ++asked > 3; },
            [&](ClassBatch &&, int count, int) { done.append(count); });
        QVERIFY(done.isEmpty()); // cancelled before the first part was full
    }

    void unreadableFolder()
    {
        QTemporaryDir dir;
        ClassResults results;
        QVERIFY(!results.readFolder(dir.filePath(QStringLiteral("missing"))));
        QVERIFY(results.results().empty());
    }
};

QTEST_GUILESS_MAIN(TestClassReading)
#include "test_class_reading.moc"
