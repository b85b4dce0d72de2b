#include "AnswerFile.h"
#include "TestBytes.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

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

struct stat statOf(const QString &path)
{
    struct stat info {
    };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        qFatal("cannot stat %s", qPrintable(path));
    return info;
}

// Runs the step in a child process under another user and group id; false if it failed there.
bool runAs(uid_t uid, gid_t gid, const std::function<bool()> &step)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(::setgroups(0, nullptr) == 0 && ::setresgid(gid, gid, gid) == 0 &&
                        ::setresuid(uid, uid, uid) == 0 && step()
                    ? 0
                    : 1);
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// User and group ids that belong to no one here; only root can give files to them.
constexpr uid_t OtherOwner = 64021;
constexpr gid_t OtherGroup = 64021;
constexpr uid_t Saver = 64022;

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
        QCOMPARE(TestBytes::ofRecord(record), bytes.left(TAnswerRecord::Size));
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

    // Saving changes what the file holds, never what the file is.
    void saveKeepsTheFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addRow("plain file, mode 640") << "mode";
        QTest::addRow("second hard link") << "hard link";
        QTest::addRow("symbolic link") << "symbolic link";
        QTest::addRow("owned by another user, saved by root") << "owner";
        QTest::addRow("writable file in a read-only folder") << "read-only folder";
    }

    void saveKeepsTheFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Quorvel.dat"));
        const QString real = kind == "symbolic link" ? dir.filePath(QStringLiteral("real.dat")) : path;
        const QString other = dir.filePath(QStringLiteral("other.dat"));
        TestFiles::writeBytes(real, QByteArray(TAnswerRecord::Size, 'x'));
        QVERIFY(::chmod(QFile::encodeName(real).constData(), 0640) == 0);
        if (kind == "hard link")
            QVERIFY(::link(QFile::encodeName(real).constData(), QFile::encodeName(other).constData()) == 0);
        if (kind == "symbolic link")
            QVERIFY(QFile::link(real, path));
        if (kind == "owner" && ::chown(QFile::encodeName(real).constData(), OtherOwner, OtherGroup) != 0)
            QSKIP("only root can give a file to another user");
        std::unique_ptr<TestFiles::ReadOnlyGuard> guard;
        if (kind == "read-only folder") {
            guard = std::make_unique<TestFiles::ReadOnlyGuard>(dir.path());
            if (!guard->valid())
                QSKIP(qPrintable(guard->reason()));
        }
        const struct stat before = statOf(real);
        const QStringList entries = QDir(dir.path()).entryList(QDir::Files | QDir::System);

        const TAnswerRecord record = recordFrom(patterned(395));
        QCOMPARE(writeAnswerFile(path, record), AnswerFileResult::Ok);
        guard.reset();

        QCOMPARE(TestFiles::readBytes(path), TestBytes::ofRecord(record));
        const struct stat after = statOf(real);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_nlink, before.st_nlink);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System), entries);
        if (kind == "hard link") {
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(TestFiles::readBytes(other), TestBytes::ofRecord(record));
        }
        if (kind == "symbolic link")
            QVERIFY(QFileInfo(path).isSymLink());
    }

    // A participant may write a file another user owns (a shared class folder) without
    // being able to give a new file that owner: the file is then written in place.
    void fileOfAnotherUserKeepsItsOwner()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Quorvel.dat"));
        TestFiles::writeBytes(path, QByteArray(TAnswerRecord::Size, 'x'));
        const QByteArray name = QFile::encodeName(path);
        if (::chown(name.constData(), OtherOwner, OtherGroup) != 0)
            QSKIP("only root can run a step as another user");
        QVERIFY(::chmod(name.constData(), 0666) == 0);
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);

        const TAnswerRecord record = recordFrom(patterned(395));
        QVERIFY(runAs(Saver, Saver, [&] { return writeAnswerFile(path, record) == AnswerFileResult::Ok; }));
        QCOMPARE(TestFiles::readBytes(path), TestBytes::ofRecord(record));
        QCOMPARE(statOf(path).st_uid, OtherOwner);
        QCOMPARE(statOf(path).st_gid, OtherGroup);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Quorvel.dat")});
    }

    // Where the file is written in place, a write that fails half-way puts the old bytes back.
    void failedWriteInPlaceKeepsEarlierBytes_data()
    {
        QTest::addColumn<QString>("why");
        QTest::addColumn<int>("earlierSize");
        QTest::addRow("read-only folder") << "read-only folder" << 395;
        QTest::addRow("hard link") << "hard link" << 395;
        QTest::addRow("hard link, longer file") << "hard link" << 790;
    }

    void failedWriteInPlaceKeepsEarlierBytes()
    {
        QFETCH(QString, why);
        QFETCH(int, earlierSize);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Quorvel.dat"));
        const QByteArray earlier = patterned(earlierSize);
        TestFiles::writeBytes(path, earlier);
        if (why == "hard link")
            QVERIFY(::link(QFile::encodeName(path).constData(),
                           QFile::encodeName(dir.filePath(QStringLiteral("second.dat"))).constData()) == 0);
        std::unique_ptr<TestFiles::ReadOnlyGuard> guard;
        if (why == "read-only folder") {
            guard = std::make_unique<TestFiles::ReadOnlyGuard>(dir.path());
            if (!guard->valid())
                QSKIP(qPrintable(guard->reason()));
        }

        TAnswerRecord record;
        record.slots.fill(1);
        {
            TestFiles::FileSizeLimit limit(100);
            QCOMPARE(writeAnswerFile(path, record), AnswerFileResult::CannotWrite);
        }
        QCOMPARE(TestFiles::readBytes(path), earlier);
    }

    void readOnlyFileIsRefusedAndLeftAsItWas()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Quorvel.dat"));
        const QByteArray earlier = patterned(395);
        TestFiles::writeBytes(path, earlier);
        {
            TestFiles::ReadOnlyGuard readOnly(path);
            if (!readOnly.valid())
                QSKIP(qPrintable(readOnly.reason()));
            QCOMPARE(writeAnswerFile(path, TAnswerRecord{}), AnswerFileResult::CannotWrite);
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
