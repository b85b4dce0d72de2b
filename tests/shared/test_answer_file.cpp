#include "AnswerFile.h"
#include "TestBytes.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray patterned(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + 3) & 0xFF);
    return bytes;
}

TAnswerRecord recordFrom(const QByteArray &bytes)
{
    TAnswerRecord record;
    std::memcpy(record.data(), bytes.constData(), TAnswerRecord::Size);
    return record;
}

} // namespace

class TestAnswerFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordLayout()
    {
        TAnswerRecord record;
        record.reserved[40] = 9;
        record.slots[0] = 1;
        record.slots[347] = 2;
        record.completionFlags[5] = 3;
        QCOMPARE(record.at(40), 9);
        QCOMPARE(record.at(41), 1);
        QCOMPARE(record.at(388), 2);
        QCOMPARE(record.at(394), 3);
        QVERIFY(record.isCompleted(6));
        QVERIFY(!record.isCompleted(1));
    }

    void readBySize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<AnswerFileResult>("expected");
        QTest::addRow("empty") << 0 << AnswerFileResult::TooShort;
        QTest::addRow("one byte short") << 394 << AnswerFileResult::TooShort;
        QTest::addRow("exact") << 395 << AnswerFileResult::Ok;
        QTest::addRow("longer") << 500 << AnswerFileResult::Ok;
        QTest::addRow("two records") << 790 << AnswerFileResult::Ok;
    }

    void readBySize()
    {
        QFETCH(int, size);
        QFETCH(AnswerFileResult, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Quorvel.dat"));
        const QByteArray bytes = patterned(size);
        TestFiles::writeBytes(path, bytes);

        TAnswerRecord record;
        record.reserved[0] = 0xAA;
        const TAnswerRecord before = record;
        QCOMPARE(readAnswerFile(path, record), expected);
        if (expected == AnswerFileResult::Ok)
            QCOMPARE(TestBytes::ofRecord(record), bytes.left(TAnswerRecord::Size));
        else
            QCOMPARE(record, before);
        QCOMPARE(TestFiles::readBytes(path), bytes); // reading never changes the file
    }

    void readRefusesWhatCannotBeOpenedForWriting()
    {
        QTemporaryDir dir;
        TAnswerRecord record;
        QCOMPARE(readAnswerFile(dir.filePath(QStringLiteral("missing.dat")), record),
                 AnswerFileResult::CannotOpen);
        QCOMPARE(readAnswerFile(dir.path(), record), AnswerFileResult::CannotOpen);

        const QString path = dir.filePath(QStringLiteral("readonly.dat"));
        TestFiles::writeBytes(path, patterned(395));
        TestFiles::ReadOnlyGuard readOnly(path);
        if (!readOnly.valid())
            QSKIP(qPrintable(readOnly.reason()));
        QCOMPARE(readAnswerFile(path, record), AnswerFileResult::CannotOpen);
    }

    void writeReplacesWholeFile_data()
    {
        QTest::addColumn<int>("earlierSize");
        QTest::addRow("new file") << -1;
        QTest::addRow("longer file") << 790;
        QTest::addRow("shorter file") << 10;
    }

    void writeReplacesWholeFile()
    {
        QFETCH(int, earlierSize);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Quorvel.dat"));
        if (earlierSize >= 0)
            TestFiles::writeBytes(path, QByteArray(earlierSize, 'x'));

        const TAnswerRecord record = recordFrom(patterned(395));
        QCOMPARE(writeAnswerFile(path, record), AnswerFileResult::Ok);
        QCOMPARE(TestFiles::readBytes(path), TestBytes::ofRecord(record));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Quorvel.dat")});

        TAnswerRecord readBack;
        QCOMPARE(readAnswerFile(path, readBack), AnswerFileResult::Ok);
        QCOMPARE(readBack, record);
    }

    void zeroRecordGivesZeroFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Quorvel.dat"));
        QCOMPARE(writeAnswerFile(path, TAnswerRecord{}), AnswerFileResult::Ok);
        QCOMPARE(TestFiles::readBytes(path), QByteArray(395, '\0'));
    }

    void failedWriteKeepsEarlierFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Quorvel.dat"));
        const QByteArray earlier = patterned(395);
        TestFiles::writeBytes(path, earlier);

        TAnswerRecord record;
        record.slots.fill(1);
        {
            // The disk "fills up" after 100 bytes of the new content.
            TestFiles::FileSizeLimit limit(100);
            QCOMPARE(writeAnswerFile(path, record), AnswerFileResult::CannotWrite);
        }
        QCOMPARE(TestFiles::readBytes(path), earlier);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Quorvel.dat")});
    }

    void writeRefusesUnwritableTargets()
    {
        QTemporaryDir dir;
        QCOMPARE(writeAnswerFile(dir.path(), TAnswerRecord{}), AnswerFileResult::CannotWrite);
        QCOMPARE(writeAnswerFile(dir.filePath(QStringLiteral("no/such/folder.dat")), TAnswerRecord{}),
                 AnswerFileResult::CannotWrite);

        const QString folder = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkdir(folder));
        TestFiles::ReadOnlyGuard readOnly(folder);
        if (!readOnly.valid())
            QSKIP(qPrintable(readOnly.reason()));
        QCOMPARE(writeAnswerFile(folder + QStringLiteral("/Quorvel.dat"), TAnswerRecord{}),
                 AnswerFileResult::CannotWrite);
        QVERIFY(QDir(folder).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAnswerFile)
#include "test_answer_file.moc"
