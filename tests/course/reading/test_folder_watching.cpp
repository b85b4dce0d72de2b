// The course window keeps up with a class folder that participants are still saving into:
// every change made to real files shows in the table without a restart.

#include "ClassFixtures.h"
#include "ClassLoader.h"
#include "ClassTableModel.h"
#include "CourseWindow.h"
#include "Dialogs.h"
#include "GuiTestSetup.h"
#include "TestBytes.h"
#include "TestFiles.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

using ClassFixtures::chapter6With;

namespace {

constexpr int NoticeMs = 5000;   // a change on a local disk shows within this
constexpr int QuietMs = 600'000; // no periodic re-check unless a test asks for one

// Chapter 6 at 12 % and at 100 %.
const TAnswerRecord Low = chapter6With({});
const TAnswerRecord High = chapter6With({1, 2, 3, 4, 5, 6, 7});

void writeRecord(const QString &path, const TAnswerRecord &record)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    TestFiles::writeBytes(path, TestBytes::ofRecord(record));
}

void setTimes(const QString &path, qint64 secondsAgo)
{
    const qint64 then = QDateTime::currentSecsSinceEpoch() - secondsAgo;
    const timespec times[2] = {{time_t(then), 0}, {time_t(then), 0}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

void writeMany(const QString &folder, int count)
{
    for (int i = 0; i < count; ++i)
        writeRecord(QStringLiteral("%1/p%2.dat").arg(folder).arg(i, 5, 10, QLatin1Char('0')), Low);
}

} // namespace

class TestFolderWatching : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CourseWindow> m_window;

    QString path(const QString &name) const { return m_dir->filePath(name); }
    ClassLoader *loader() const { return m_window->loader(); }
    const ClassResults &results() const { return m_window->findChild<ClassTableModel *>()->results(); }
    // Chapter 6 of the file's row as the table shows it, or "" while it has none.
    QString shown(const QString &file) const
    {
        const qsizetype row = results().rowOf(file);
        return row < 0 ? QString() : QString::number(results().results()[std::size_t(row)].chapterPercent(6));
    }

    void openWindow(int recheckMs = QuietMs)
    {
        m_window = std::make_unique<CourseWindow>();
        loader()->setIntervals(20, recheckMs);
        m_window->openFolder(m_dir->path());
        m_window->show();
    }

    void waitForQuiet() { QTRY_VERIFY_WITH_TIMEOUT(!loader()->isRunning(), NoticeMs); }
    QString status() const { return m_window->findChild<QLabel *>(QStringLiteral("Status"))->text(); }

private Q_SLOTS:
    void initTestCase()
    {
        GuiTestSetup::configure();
        DialogScript::setStrict(true); // a message box nobody expects ends the test
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        writeRecord(path(QStringLiteral("anna.dat")), Low);
        setTimes(path(QStringLiteral("anna.dat")), 3600);
    }

    void cleanup()
    {
        m_window.reset();
        m_dir.reset();
        QVERIFY(DialogScript::isEmpty());
        DialogScript::reset();
    }

    void changedFilesShowTheirNewContent_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("rewritten in place, same size and time") << "in place";
        QTest::addRow("replaced by a file dated earlier") << "rename older";
        QTest::addRow("new file in a new subfolder") << "subfolder";
    }

    void changedFilesShowTheirNewContent()
    {
        QFETCH(QString, how);
        openWindow();
        QTRY_COMPARE(shown(QStringLiteral("anna.dat")), QStringLiteral("12"));
        waitForQuiet();

        const QString anna = path(QStringLiteral("anna.dat"));
        QString file = QStringLiteral("anna.dat");
        if (how == u"in place") {
            // As the quiz saves a hard-linked file, or `cp` over it: the same file, no
            // notice of the folder's listing.
            QFile same(anna);
            QVERIFY(same.open(QIODevice::WriteOnly | QIODevice::Truncate));
            same.write(TestBytes::ofRecord(High));
            same.close();
            setTimes(anna, 3600);
        } else if (how == u"rename older") {
            const QString older = path(QStringLiteral("unpacked.tmp"));
            writeRecord(older, High);
            setTimes(older, 7200);
            QVERIFY(::rename(QFile::encodeName(older).constData(), QFile::encodeName(anna).constData()) == 0);
        } else {
            file = QStringLiteral("neu/tief/bernd.dat");
            writeRecord(path(file), High);
        }
        QTRY_COMPARE_WITH_TIMEOUT(shown(file), QStringLiteral("100"), NoticeMs);
    }

    void aFileSavedWhileTheFirstReadingRunsAppearsAfterIt()
    {
        writeMany(path(QStringLiteral("gruppe")), 3000);
        m_window = std::make_unique<CourseWindow>();
        loader()->setIntervals(20, QuietMs);
        // Once the first part has arrived the folders have been listed.
        bool saved = false;
        connect(loader(), &ClassLoader::progress, this, [&] {
            if (!std::exchange(saved, true))
                writeRecord(path(QStringLiteral("spaet.dat")), High);
        });
        m_window->openFolder(m_dir->path());
        QTRY_VERIFY_WITH_TIMEOUT(saved, NoticeMs);
        QTRY_COMPARE_WITH_TIMEOUT(shown(QStringLiteral("spaet.dat")), QStringLiteral("100"), NoticeMs);
        QCOMPARE(results().results().size(), std::size_t(3002));
    }

    void aRemovedSubfolderTakesItsRowsWithIt()
    {
        writeMany(path(QStringLiteral("a")), 2000);
        writeMany(path(QStringLiteral("b")), 1000);
        openWindow();
        QTRY_COMPARE_WITH_TIMEOUT(results().results().size(), std::size_t(3001), NoticeMs);
        waitForQuiet();
        QVERIFY(QDir(path(QStringLiteral("a"))).removeRecursively());
        QTRY_COMPARE_WITH_TIMEOUT(results().results().size(), std::size_t(1001), NoticeMs);
        QCOMPARE(shown(QStringLiteral("b/p00999.dat")), QStringLiteral("12"));
        // The table's rows and the figures behind them agree.
        QCOMPARE(m_window->findChild<QTableView *>(QStringLiteral("ClassTable"))->model()->rowCount(), 1001);
        QCOMPARE(results().spread().figures(6).count, 1001);
    }

    // A change that sends no notice, as one made on another machine to a network share:
    // mapped memory written back sends none either.
    void changesWithoutANoticeShowAfterTheRecheckOrAtOnceWithReload_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addRow("periodic re-check") << false;
        QTest::addRow("F5") << true;
    }

    void changesWithoutANoticeShowAfterTheRecheckOrAtOnceWithReload()
    {
        QFETCH(bool, byKey);
        openWindow(byKey ? QuietMs : 200);
        QTRY_COMPARE(shown(QStringLiteral("anna.dat")), QStringLiteral("12"));
        waitForQuiet();

        const int fd = ::open(QFile::encodeName(path(QStringLiteral("anna.dat"))).constData(), O_RDWR);
        QVERIFY(fd >= 0);
        void *mapped = ::mmap(nullptr, TAnswerRecord::Size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        QVERIFY(mapped != MAP_FAILED);
        const QByteArray high = TestBytes::ofRecord(High);
        std::memcpy(mapped, high.constData(), TAnswerRecord::Size);
        QCOMPARE(::msync(mapped, TAnswerRecord::Size, MS_SYNC), 0);
        ::munmap(mapped, TAnswerRecord::Size);
        ::close(fd);

        if (byKey) {
            m_window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
            QTest::keyClick(m_window.get(), Qt::Key_F5);
            QVERIFY(loader()->isReading()); // at once, not after a wait
        }
        QTRY_COMPARE_WITH_TIMEOUT(shown(QStringLiteral("anna.dat")), QStringLiteral("100"), NoticeMs);
    }

    void anotherFolderChosenMidReadingReplacesTheClassWithoutWaiting()
    {
        writeMany(path(QStringLiteral("gross")), 3000);
        QTemporaryDir other;
        writeRecord(other.filePath(QStringLiteral("eva.dat")), High);
        openWindow();
        QSignalSpy started(loader(), &ClassLoader::progress);
        QVERIFY(started.wait(NoticeMs));
        m_window->openFolder(other.path());
        waitForQuiet();
        QCOMPARE(results().results().size(), std::size_t(1));
        QCOMPARE(shown(QStringLiteral("eva.dat")), QStringLiteral("100"));
    }
    // A subfolder moved away and made again under its old name is watched afresh, down to
    // its own subfolders: a file saved there shows at once, not at the next re-check.
    void aFolderMadeAgainWhereOneWasMovedAwayIsWatched()
    {
        writeRecord(path(QStringLiteral("gruppe/tief/carla.dat")), Low);
        openWindow();
        QTRY_COMPARE_WITH_TIMEOUT(shown(QStringLiteral("gruppe/tief/carla.dat")), QStringLiteral("12"),
                                  NoticeMs);
        waitForQuiet();
        QVERIFY(QDir().rename(path(QStringLiteral("gruppe")), path(QStringLiteral("alt"))));
        QTRY_COMPARE_WITH_TIMEOUT(shown(QStringLiteral("alt/tief/carla.dat")), QStringLiteral("12"),
                                  NoticeMs);
        waitForQuiet();

        QSignalSpy passes(loader(), &ClassLoader::finished);
        QVERIFY(QDir().mkpath(path(QStringLiteral("gruppe/tief"))));
        QVERIFY(passes.wait(NoticeMs)); // the new folders have been listed
        waitForQuiet();
        writeRecord(path(QStringLiteral("gruppe/tief/neu.dat")), High);
        QTRY_COMPARE_WITH_TIMEOUT(shown(QStringLiteral("gruppe/tief/neu.dat")), QStringLiteral("100"),
                                  NoticeMs);
    }

    // Past its share of the user's watches the window leaves the other folders to the
    // periodic re-check, and says how many.
    void foldersBeyondTheWatchLimitArePolledAndSaid()
    {
        for (int group = 1; group <= 5; ++group)
            writeRecord(path(QStringLiteral("gruppe %1/p.dat").arg(group)), Low);
        m_window = std::make_unique<CourseWindow>();
        loader()->setIntervals(20, QuietMs);
        loader()->setWatchLimit(2);
        m_window->openFolder(m_dir->path());
        m_window->show();
        waitForQuiet();
        QCOMPARE(loader()->polledFolders(), 4); // the class folder and five groups, two watched
        QCOMPARE(status(), QStringLiteral("6 Dateien ausgewertet, 0 nicht auswertbar. "
                                          "4 Ordner werden nur alle 30 Sekunden auf Änderungen geprüft."));
    }

    // A class folder that goes away (unmounted, moved) is said once, inside the window; the
    // rows stay, marked as of when the folder was last listed, in the status line and every
    // export, and the folder is read again by itself once it is back.
    void aFolderThatGoesAwayIsSaidOnceAndReadAgainWhenBack()
    {
        openWindow(100);
        QTRY_COMPARE(shown(QStringLiteral("anna.dat")), QStringLiteral("12"));
        waitForQuiet();
        auto *message = m_window->findChild<QLabel *>(QStringLiteral("FolderMessage"));
        QVERIFY(!message->isVisible());

        const QString folder = m_dir->path();
        const QString away = folder + QStringLiteral("-weg");
        QVERIFY(QDir().rename(folder, away));
        QTRY_VERIFY_WITH_TIMEOUT(message->isVisible(), NoticeMs);
        const QString since =
            QStringLiteral("Der Ordner %1 ist nicht erreichbar (seit ").arg(QDir::toNativeSeparators(folder));
        QVERIFY2(message->text().startsWith(since), qPrintable(message->text()));
        QVERIFY2(message->text().contains(QStringLiteral("). Die Tabelle zeigt den Stand von ")),
                 qPrintable(message->text()));

        // Several re-checks later: still nothing but the bar, the row kept, the state said.
        QSignalSpy passes(loader(), &ClassLoader::finished);
        QTRY_VERIFY_WITH_TIMEOUT(passes.count() >= 3, 2 * NoticeMs);
        QCOMPARE(shown(QStringLiteral("anna.dat")), QStringLiteral("12"));
        QVERIFY2(status().startsWith(QStringLiteral("Stand von ")), qPrintable(status()));
        QVERIFY2(
            status().endsWith(QStringLiteral(" nicht erreichbar: 1 Datei ausgewertet, 0 nicht auswertbar.")),
            qPrintable(status()));
        QTemporaryDir exports;
        const QString table = exports.filePath(QStringLiteral("Kurs.csv"));
        DialogScript::chooseNextFile(table);
        // A re-check of the folder holds the exports back while it runs.
        auto *saveCsv = m_window->findChild<QPushButton *>(QStringLiteral("SaveCsv"));
        QTRY_VERIFY(saveCsv->isEnabled());
        saveCsv->click();
        // The files are written beside the window's thread.
        QTRY_VERIFY(status().startsWith(QStringLiteral("Gespeichert, Stand von ")));
        QVERIFY(TestFiles::readBytes(table).startsWith("\xEF\xBB\xBFStand von "));

        writeRecord(away + QStringLiteral("/bernd.dat"), High);
        QVERIFY(QDir().rename(away, folder));
        QTRY_VERIFY_WITH_TIMEOUT(!message->isVisible(), NoticeMs);
        QTRY_COMPARE_WITH_TIMEOUT(shown(QStringLiteral("bernd.dat")), QStringLiteral("100"), NoticeMs);
        QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("2 Dateien ausgewertet, 0 nicht auswertbar."),
                                  NoticeMs);
    }
};

QTEST_MAIN(TestFolderWatching)
#include "test_folder_watching.moc"
