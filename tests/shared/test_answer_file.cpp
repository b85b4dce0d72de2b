#include "AnswerFile.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace {

QByteArray patterned(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + 3) & 0xFF);
    return bytes;
}

struct TimeStamps {
    timespec accessed{};
    timespec modified{};
};

TimeStamps timeStampsOf(const QString &path)
{
    struct stat status {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        qFatal("cannot stat %s", qPrintable(path));
    return {status.st_atim, status.st_mtim};
}

bool operator==(const timespec &a, const timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

TAnswerRecord recordFrom(const QByteArray &bytes)
{
    TAnswerRecord record;
    std::memcpy(record.data(), bytes.constData(), TAnswerRecord::Size);
    return record;
}

QByteArray bytesOf(const TAnswerRecord &record)
{
    return QByteArray(reinterpret_cast<const char *>(record.data()), TAnswerRecord::Size);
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
            QCOMPARE(bytesOf(record), bytes.left(TAnswerRecord::Size));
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

    void readOnlyModeNeverTouchesTheFile()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("class"));
        QVERIFY(QDir().mkdir(folder));
        const QString path = folder + QStringLiteral("/Quorvel.dat");
        const QByteArray bytes = patterned(500);
        TestFiles::writeBytes(path, bytes);
        // An access time two days old, older than the modification: under the usual
        // relatime mounts any plain read would move it to now.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const timespec times[2] = {{time_t(now - 2 * 86400), 0}, {time_t(now - 3 * 86400), 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        const TimeStamps before = timeStampsOf(path);

        TestFiles::ReadOnlyGuard readOnlyFile(path);
        TestFiles::ReadOnlyGuard readOnlyFolder(folder);
        if (!readOnlyFile.valid() || !readOnlyFolder.valid())
            QSKIP(qPrintable(readOnlyFile.reason() + readOnlyFolder.reason()));

        TAnswerRecord record;
        qint64 bytesRead = 0;
        QCOMPARE(readAnswerFile(path, record, AnswerFileAccess::ReadOnly, &bytesRead), AnswerFileResult::Ok);
        QCOMPARE(bytesRead, qint64(TAnswerRecord::Size));
        QCOMPARE(bytesOf(record), bytes.left(TAnswerRecord::Size));
        // Both programs that save answer files still refuse it.
        QCOMPARE(readAnswerFile(path, record), AnswerFileResult::CannotOpen);

        const TimeStamps after = timeStampsOf(path);
        QVERIFY(after.accessed == before.accessed);
        QVERIFY(after.modified == before.modified);
        QCOMPARE(TestFiles::readBytes(path), bytes);
    }

    void readOnlyModeRefusesWhatIsNoAnswerFile()
    {
        QTemporaryDir dir;
        TAnswerRecord record;
        const TAnswerRecord before = record;
        qint64 bytesRead = -1;
        const auto readOnly = [&](const QString &path) {
            return readAnswerFile(path, record, AnswerFileAccess::ReadOnly, &bytesRead);
        };
        QCOMPARE(readOnly(dir.filePath(QStringLiteral("missing.dat"))), AnswerFileResult::CannotOpen);
        QCOMPARE(readOnly(dir.path()), AnswerFileResult::CannotOpen);
        // A pipe would block a plain open until someone writes to it.
        const QString pipe = dir.filePath(QStringLiteral("pipe.dat"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QCOMPARE(readOnly(pipe), AnswerFileResult::CannotOpen);

        const QString shortFile = dir.filePath(QStringLiteral("short.dat"));
        TestFiles::writeBytes(shortFile, patterned(394));
        QCOMPARE(readOnly(shortFile), AnswerFileResult::TooShort);
        QCOMPARE(bytesRead, 394);
        QCOMPARE(record, before);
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
        QCOMPARE(TestFiles::readBytes(path), bytesOf(record));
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
