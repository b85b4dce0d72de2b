/*
 * Tests how a class folder is scanned, using real files, links and pipes in temporary folders. A
 * test builds a tree, describes the pass in a ClassScanRequest and hands it to scan(), which runs
 * scanClass() and flattens the batches into a Delivered that can be compared with expected lines.
 * Stamps from one pass go back in as the known files of the next, which is how re-checks are
 * tested. File names that cannot be decoded are kept in a shared list, which a remover object
 * empties before the temporary folder is deleted.
 */
#include "ClassFixtures.h"
#include "ClassReading.h"
#include "ClassResults.h"
#include "TestBytes.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

using ClassFixtures::chapter6With;

namespace {

// What a byte that is invalid in the locale's encoding becomes when a file name is decoded.
const QString Replacement(QChar::ReplacementCharacter);

// Makes the folders above path, not path itself; folders that already exist are fine. A failing
// QVERIFY leaves only this helper, so the calling test records the failure and runs on.
void makePath(const QString &path)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
}

void writeRecord(const QString &path, const TAnswerRecord &record)
{
    makePath(path);
    TestFiles::writeBytes(path, TestBytes::ofRecord(record));
}

// Files named as the system spells them, which QTemporaryDir cannot remove by decoded name.
QList<QByteArray> systemNamedFiles;

// Removes them before the temporary folder that holds them goes: declare after the folder.
struct SystemNamedFilesRemover {
    SystemNamedFilesRemover() = default;
    SystemNamedFilesRemover(const SystemNamedFilesRemover &) = delete;
    SystemNamedFilesRemover &operator=(const SystemNamedFilesRemover &) = delete;
    // Runs before the folder's own destructor because locals are destroyed in reverse order of
    // declaration. Clearing the list lets the next test or data row start with none.
    ~SystemNamedFilesRemover()
    {
        for (const QByteArray &path : std::as_const(systemNamedFiles))
            ::unlink(path.constData());
        systemNamedFiles.clear();
    }
};

// A file whose name is given as the system spells it, valid in the locale's encoding or not.
void writeAtSystemPath(const QByteArray &path, const QByteArray &bytes)
{
    // Noted before the file is opened, so a file that is created but not fully written is still
    // removed.
    systemNamedFiles.append(path);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
}

// What a pass delivered, in one list: "file: figures or reason", in order of arrival,
// with the part boundaries (files done when each part came).
struct Delivered {
    // One line per file, with chapter 6 and then the total in percent, such as "long.dat: 62 62",
    // or with the reason.
    QStringList lines;
    QList<int> parts;
    QStringList removed;
    // Keyed by the file name as delivered, so it can serve directly as the known files of a later
    // request.
    QHash<QString, FileStamp> stamps;
    bool folderUnreadable = false;
};

// Collects into a local variable by reference and without a lock, so it counts on scanClass()
// delivering one batch at a time and none after it has returned.
Delivered scan(const ClassScanRequest &request, const std::function<bool()> &cancelled = [] { return false; })
{
    Delivered delivered;
    scanClass(request, cancelled, [&](ClassBatch &&batch, int done, int) {
        delivered.parts.append(done);
        for (const ParticipantResult &result : batch.results)
            delivered.lines.append(
                QStringLiteral("%1: %2 %3").arg(result.file).arg(result.chapterPercent(6)).arg(result.total));
        // Within a batch the unusable files follow all results, so a pipe can come after files
        // that sort behind it by name.
        for (const UnusableFile &file : batch.unusable)
            delivered.lines.append(QStringLiteral("%1: %2").arg(file.file, file.reason));
        for (auto &[file, stamp] : batch.stamps)
            delivered.stamps.insert(file, stamp);
        delivered.removed += batch.removed;
        // Stays true once any batch has reported it.
        delivered.folderUnreadable = delivered.folderUnreadable || batch.folderUnreadable;
    });
    return delivered;
}

ClassScanRequest requestFor(const QString &folder, int inFlight = ReadsInFlight)
{
    ClassScanRequest request;
    request.folder = folder;
    request.inFlight = inFlight;
    return request;
}

// Cuts at the first ": ", so a reason with a colon of its own does no harm: "x.dat: zu kurz: 0
// Bytes" gives "x.dat". Names used in the tests must not contain that separator.
QStringList namesIn(const QStringList &lines)
{
    QStringList names;
    for (const QString &line : lines)
        names.append(line.section(QStringLiteral(": "), 0, 0));
    return names;
}

} // namespace

class TestClassReading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The ending counts in any case and hidden files are included. A link to a file is read under
    // its own name, while a link to a folder is neither entered nor reported, even when it ends in
    // .dat. Results come in byte order: dot, capitals, small letters.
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
        // A real folder that is named like an answer file: it must be searched, but not appear as
        // a file.
        QVERIFY(QDir().mkpath(root + QStringLiteral("/folder.dat")));
        writeRecord(elsewhere + QStringLiteral("/other.dat"), TAnswerRecord{});
        QVERIFY(QFile::link(elsewhere, root + QStringLiteral("/linked")));
        QVERIFY(QFile::link(elsewhere, root + QStringLiteral("/linked.dat")));
        QVERIFY(QFile::link(root + QStringLiteral("/anna.dat"), root + QStringLiteral("/alias.dat")));

        ClassScanRequest request = requestFor(root);
        QStringList listed;
        request.aboutToList = [&](const QByteArray &folder) { listed.append(QFile::decodeName(folder)); };
        const Delivered delivered = scan(request);
        QCOMPARE(namesIn(delivered.lines),
                 (QStringList{".hidden.dat", "BERND.DAT", "alias.dat", "anna.dat", "group/deep/carla.Dat"}));
        // Every folder searched is announced before it is listed, so it can be watched first.
        listed.sort();
        QCOMPARE(listed, (QStringList{root, root + "/folder.dat", root + "/group", root + "/group/deep"}));
    }

    // A number is the size of the file in bytes; a word selects a special kind of file. A record
    // takes 395 bytes, so 394 is the longest file that is still too short.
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
    }

    void reasonsForUnusableFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.dat"));
        // Opening a pipe that has no writer normally blocks, so a reader that did so would hang
        // here instead of giving the reason.
        if (kind == u"pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == u"dangling")
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), path));
        else
            TestFiles::writeBytes(path, QByteArray(kind.toInt(), '\1'));

        // A first reading and a re-check see the file alike.
        for (const bool recheck : {false, true}) {
            ClassScanRequest request = requestFor(dir.path());
            request.recheck = recheck;
            QCOMPARE(scan(request).lines, QStringList{"x.dat: " + reason});
        }
    }

    void readsLongerFilesFromTheirFirstRecordAndNamesInAnyEncoding()
    {
        QTemporaryDir dir;
        const SystemNamedFilesRemover remover;
        // The 395 extra bytes lie where a second record would, and must not change the figures of
        // the first.
        TestFiles::writeBytes(dir.filePath(QStringLiteral("long.dat")),
                              TestBytes::ofRecord(chapter6With({1, 2, 3, 4})) + QByteArray(395, '\1'));
        // "Müller.dat" as unpacking an archive made on Windows names it: ü as one Latin-1 byte.
        writeAtSystemPath(QFile::encodeName(dir.path()) + "/M\xfcller.dat",
                          TestBytes::ofRecord(chapter6With({1, 2, 3, 4, 5, 6, 7})));
        // 5 of 8: question 1 all, question 2 only d; 8 of 8.
        QCOMPARE(scan(requestFor(dir.path())).lines,
                 (QStringList{"M" + Replacement + "ller.dat: 100 100", "long.dat: 62 62"}));
    }

    // Runs two rounds over the same files, one starting from a plain first reading and one from a
    // re-check, since the two learn different stamps. Each round changes the files, re-checks
    // against the stamps, re-checks again with nothing changed, and then restores the starting
    // state.
    void aReCheckReadsExactlyTheFilesThatChanged()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        const QStringList names{"kept.dat",    "rewritten.dat", "replacedByOlder.dat", "grown.dat",
                                "touched.dat", "gone.dat",      "pipe.dat"};
        for (const QString &name : names)
            if (name != u"pipe.dat")
                writeRecord(root + u'/' + name, chapter6With({}));
        QCOMPARE(::mkfifo(QFile::encodeName(root + QStringLiteral("/pipe.dat")).constData(), 0600), 0);
        // An hour ago, so that only what the test does below is recent.
        const auto backdate = [&](const QString &name, qint64 secondsAgo) {
            const qint64 then = QDateTime::currentSecsSinceEpoch() - secondsAgo;
            const timespec times[2] = {{time_t(then), 0}, {time_t(then), 0}};
            // Sets access and modification time only. The system sets the change time to now by
            // itself, and that is what gives away a file whose date was put back.
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(root + u'/' + name).constData(), times, 0), 0);
        };
        for (const QString &name : names)
            backdate(name, 3600);

        // The first reading asks no file for its status; a re-check learns every stamp.
        for (const bool recheck : {false, true}) {
            ClassScanRequest first = requestFor(root);
            first.recheck = recheck;
            const Delivered read = scan(first);
            // Unusable files get a stamp too: the pipe is among the seven.
            QCOMPARE(read.stamps.size(), names.size());

            // In place, keeping size and modification time, as a copy with `cp` over it and a
            // date put back: only the change time tells.
            TestFiles::writeBytes(root + QStringLiteral("/rewritten.dat"),
                                  TestBytes::ofRecord(chapter6With({1, 2, 3, 4})));
            backdate(QStringLiteral("rewritten.dat"), 3600);
            // Replaced by a file dated even earlier, as `mv` or `cp -p` would.
            writeRecord(root + QStringLiteral("/older"), chapter6With({1, 2, 3, 4, 5, 6, 7}));
            backdate(QStringLiteral("older"), 7200);
            // The modification time goes back from one hour ago to two, so looking only for newer
            // files would miss this one.
            QVERIFY(::rename(QFile::encodeName(root + QStringLiteral("/older")).constData(),
                             QFile::encodeName(root + QStringLiteral("/replacedByOlder.dat")).constData()) == 0);
            TestFiles::writeBytes(root + QStringLiteral("/grown.dat"), TestBytes::ofRecord(TAnswerRecord{}) + "x");
            backdate(QStringLiteral("grown.dat"), 3600);
            // Only the date moves and the content stays, yet the file must be read again.
            backdate(QStringLiteral("touched.dat"), 60);
            QVERIFY(QFile::remove(root + QStringLiteral("/gone.dat")));
            writeRecord(root + QStringLiteral("/new.dat"), chapter6With({}));

            ClassScanRequest recheckRequest = requestFor(root);
            recheckRequest.recheck = true;
            // A file missing from this list counts as new, and a listed one that is no longer
            // found is delivered as removed.
            recheckRequest.known = read.stamps;
            const Delivered changed = scan(recheckRequest);
            // Files read without a status query count as changed when their change time is
            // near or after the reading, as every file here is; with stamps only what changed.
            const QStringList expected =
                recheck ? QStringList{"grown.dat", "new.dat", "replacedByOlder.dat", "rewritten.dat", "touched.dat"}
                        : QStringList{"grown.dat",     "kept.dat",    "new.dat", "replacedByOlder.dat",
                                      "rewritten.dat", "touched.dat", "pipe.dat"};
            QCOMPARE(namesIn(changed.lines), expected);
            QCOMPARE(changed.removed, QStringList{"gone.dat"});

            // Nothing changed since: nothing is read.
            QHash<QString, FileStamp> known = read.stamps;
            // New stamps replace the old ones and the rest stay. Without this the changed files
            // would differ from their stamps again and be read once more.
            for (auto it = changed.stamps.cbegin(); it != changed.stamps.cend(); ++it)
                known.insert(it.key(), it.value());
            known.remove(QStringLiteral("gone.dat"));
            recheckRequest.known = known;
            QCOMPARE(scan(recheckRequest).lines, QStringList{});

            // Restores the set of names and dates, but not the contents. In the second round
            // rewritten.dat and grown.dat therefore receive the bytes they already hold and must
            // still be reported: stamps decide, not content.
            QVERIFY(QFile::remove(root + QStringLiteral("/new.dat")));
            writeRecord(root + QStringLiteral("/gone.dat"), chapter6With({}));
            for (const QString &name : names)
                backdate(name, 3600);
        }
    }

    void readsAlikeWithOneOrManyFilesInFlight_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("subfolders");
        QTest::addRow("flat, fewer files than in flight") << 9 << 0;
        // Enough for three full parts with 7 files left over.
        QTest::addRow("nested, several parts") << 3 * FilesPerBatch + 7 << 6;
    }

    // Each tree holds usable files between links, pipes, short, unreadable and Latin-1 named
    // files, so a file taken out of turn or a reason given to the wrong file shows.
    void readsAlikeWithOneOrManyFilesInFlight()
    {
        QFETCH(int, files);
        QFETCH(int, subfolders);
        QTemporaryDir dir;
        const SystemNamedFilesRemover remover;
        const QString root = dir.filePath(QStringLiteral("class"));
        QVERIFY(QDir().mkpath(root));
        for (int i = 0; i < files; ++i) {
            // With six subfolders, file 8 goes to g2/h0 and file 9 to g3/h1.
            const QString folder = subfolders == 0 ? root : QStringLiteral("%1/g%2/h%3").arg(root).arg(i % subfolders).arg(i % 2);
            const QString path = QStringLiteral("%1/p%2.dat").arg(folder).arg(i, 4, 10, QLatin1Char('0'));
            switch (i % 7) {
            case 1:
                makePath(path);
                // Shorter than a record for any i, and of varying size, so that a reason given to
                // the wrong file differs: file 1 has 1 byte, file 8 has 8.
                TestFiles::writeBytes(path, QByteArray(i % 395, '\1'));
                break;
            case 2:
                makePath(path);
                QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                break;
            case 3:
                makePath(path);
                // The target is relative to the link's own folder. In the flat tree p0003.dat
                // leads to p0000.dat, which falls to the default case and is usable.
                QVERIFY(QFile::link(QStringLiteral("p%1.dat").arg(i - 3, 4, 10, QLatin1Char('0')), path));
                break;
            case 4:
                writeRecord(path, chapter6With({1, 2}));
                // The record itself is complete, so only the missing permissions can make the file
                // unusable.
                QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
                break;
            case 5:
                makePath(path);
                writeAtSystemPath(QFile::encodeName(folder) + "/\xe9" + QFile::encodeName(QFileInfo(path).fileName()),
                                  TestBytes::ofRecord(chapter6With({1, 2, 3})));
                break;
            default:
                // Even files score 5 of 8, shown as 62, and odd ones 1 of 8, shown as 12, so
                // neighbours that were swapped would show.
                writeRecord(path, i % 2 == 0 ? chapter6With({1, 2, 3, 4}) : chapter6With({}));
            }
        }
        const Delivered one = scan(requestFor(root, 1));
        const Delivered many = scan(requestFor(root, 16));
        // Each file gives exactly one line, usable or not.
        QCOMPARE(one.lines.size(), files);
        QCOMPARE(many.lines, one.lines);
        QCOMPARE(many.parts, one.parts);
        // Comparing the two passes would not notice a mistake they share, so one line is checked
        // by its value: three ticks of question 1 and only d of question 2 are right, 4 of 8.
        QVERIFY2(one.lines.join(u'\n').contains(Replacement + "p0005.dat: 50 50"), qPrintable(one.lines.join(u'\n')));
    }

    void cancellingWithFilesInFlightStopsEveryReaderAndDeliversNoMore()
    {
        QTemporaryDir dir;
        for (int i = 0; i < 4 * FilesPerBatch; ++i)
            writeRecord(dir.filePath(QStringLiteral("p%1.dat").arg(i, 4, 10, QLatin1Char('0'))), TAnswerRecord{});

        // Atomic because it is set in the delivery callback while readers on other threads may be
        // asking for it.
        std::atomic<bool> cancel = false;
        QList<int> parts;
        std::size_t results = 0;
        scanClass(
            requestFor(dir.path(), 16), [&] { return cancel.load(); },
            [&](ClassBatch &&batch, int done, int) {
                QVERIFY(!cancel); // nothing comes once cancelled
                parts.append(done);
                results += batch.results.size();
                cancel = true; // after the first part, with readers busy ahead of it
            });
        QCOMPARE(parts, QList<int>{FilesPerBatch});
        QCOMPARE(results, std::size_t(FilesPerBatch)); // whole parts only
        // Readers may still be finishing their current file when scanClass() returns, so this
        // waits for the pool to fall idle rather than checking once.
        QTRY_COMPARE(readingPool().activeThreadCount(), 0);
    }

    // A missing folder has to be told apart from an empty one: the scan raises its flag, and
    // readFolder() returns false and leaves no results.
    void unreadableFolder()
    {
        QTemporaryDir dir;
        QVERIFY(scan(requestFor(dir.filePath(QStringLiteral("missing")))).folderUnreadable);
        ClassResults results;
        QVERIFY(!results.readFolder(dir.filePath(QStringLiteral("missing"))));
        QVERIFY(results.results().empty());
    }
};

QTEST_GUILESS_MAIN(TestClassReading)
#include "test_class_reading.moc"
