/*
 * Drives a real course window over a folder of generated answer files and checks what its CSV and
 * PDF buttons allow, write and report. The class folder is written once and read anew by the
 * window each test opens; cleanup() takes that window away. A test scripts the dialogs before it
 * clicks, then reads the status line, the tooltips and the files on disk. Results arrive through
 * the event loop, so what must hold before it turns is checked at once and the rest is polled.
 */
#include "ClassFixtures.h"
#include "ClassLoader.h"
#include "CourseWindow.h"
#include "Dialogs.h"
#include "GuiTestSetup.h"
#include "TestBytes.h"
#include "TestFiles.h"

#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using ClassFixtures::chapter6With;

// The window's exports: never while the folder is still read, a report drawn beside the
// window, a cancelled reading named in every export or said when nothing was read, and no
// file replaced unasked.
class TestCourseExports : public QObject
{
    Q_OBJECT

private:
    // Also spelled out as "2.000" in the expected status texts below, so a new value means
    // changing those too.
    static constexpr int ClassSize = 2000; // enough that reading and drawing take a while

    // Shared by all the tests: what one writes is still there for the next, so each uses file
    // names of its own. Declared before the window, it is destroyed after it.
    QTemporaryDir m_dir;
    std::unique_ptr<CourseWindow> m_window;

    QString classFolder() const { return m_dir.filePath(QStringLiteral("class")); }
    QPushButton *button(const char *name) const
    {
        return m_window->findChild<QPushButton *>(QLatin1StringView(name));
    }
    QString status() const { return m_window->findChild<QLabel *>(QStringLiteral("Status"))->text(); }

    // The window starts reading at once, and no part of the pass arrives before the event
    // loop runs: until it is shown, a test sees the window as it is while the folder is read.
    void createWindow(const QString &folder) { m_window = std::make_unique<CourseWindow>(folder); }
    // Waiting for the window runs the event loop, so results of the reading may arrive from here
    // on.
    void showWindow()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Brings a test to the state after a complete reading; the CSV button becoming enabled is the
    // sign that the folder is read.
    void openReadClass()
    {
        createWindow(classFolder());
        showWindow();
        QTRY_VERIFY_WITH_TIMEOUT(button("SaveCsv")->isEnabled(), 20000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        GuiTestSetup::configure();
        DialogScript::setStrict(true);
        QVERIFY(QDir().mkpath(classFolder()));
        const QByteArray bytes = TestBytes::ofRecord(chapter6With({1, 2, 3}));
        for (int number = 1; number <= ClassSize; ++number)
            TestFiles::writeBytes(classFolder() + QStringLiteral("/teilnehmer-%1.dat").arg(number), bytes);
    }

    // Runs after every test. The window goes first, so nothing it does while closing comes after
    // the check. An answer still in the script means that an expected dialog did not appear, and
    // fails the test.
    void cleanup()
    {
        m_window.reset();
        QVERIFY(DialogScript::isEmpty());
        DialogScript::reset();
    }

    void exportsWaitUntilTheFolderIsRead()
    {
        createWindow(classFolder());
        QVERIFY(m_window->loader()->isRunning());
        for (const char *name : {"SaveCsv", "SavePdf"}) {
            QVERIFY(!button(name)->isEnabled());
            QCOMPARE(button(name)->toolTip(),
                     QStringLiteral("Der Ordner wird noch gelesen; speichern lässt sich erst danach."));
        }
        showWindow();
        QTRY_VERIFY_WITH_TIMEOUT(button("SaveCsv")->isEnabled(), 20000);
        QVERIFY(button("SavePdf")->isEnabled());
        QVERIFY(button("SavePdf")->toolTip().isEmpty());
        QCOMPARE(status(), QStringLiteral("2.000 Dateien ausgewertet, 0 nicht auswertbar."));
    }

    // Cancelled before its first file, a reading knows nothing of the folder: it must not say
    // the folder holds no answer files, and there is nothing to export.
    void aReadingCancelledBeforeItsFirstFileSaysSo()
    {
        createWindow(classFolder());
        // Cancelled before the event loop has run, so not one file has been reported to the
        // window.
        m_window->loader()->cancel();
        showWindow();
        const QString expected = QStringLiteral("Das Lesen wurde abgebrochen, bevor eine Datei gelesen war. "
                                                "„Neu einlesen“ (F5) liest den Ordner.");
        QTRY_COMPARE(status(), expected);
        for (const char *name : {"SaveCsv", "SavePdf"}) {
            QVERIFY(!button(name)->isEnabled());
            QCOMPARE(button(name)->toolTip(), expected);
        }
    }

    void aCancelledReadingIsNamedInTheExport()
    {
        openReadClass();
        // Created after the first reading and before the second, so its first entry belongs to the
        // cancelled one.
        QSignalSpy finished(m_window->loader(), &ClassLoader::finished);
        m_window->loader()->reload(); // the rows stay until their new content comes
        m_window->loader()->cancel();
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.constFirst().constFirst().toBool(), true);
        QVERIFY(button("SaveCsv")->isEnabled());
        // All 2.000 still count: they come from the complete first reading, whose rows were left
        // standing.
        QCOMPARE(status(),
                 QStringLiteral("Unvollständig: Das Lesen wurde abgebrochen, enthalten sind nur die "
                                "bis dahin gelesenen Dateien (2.000 Dateien ausgewertet, 0 nicht "
                                "auswertbar)."));

        // One chosen name yields two files: "-Fragen" goes before the suffix, so Teil.csv brings
        // Teil-Fragen.csv with it.
        const QString table = m_dir.filePath(QStringLiteral("Teil.csv"));
        DialogScript::chooseNextFile(table);
        button("SaveCsv")->click();
        QTRY_VERIFY(!m_window->isExporting()); // written beside the window's thread
        for (const QString &path : {table, m_dir.filePath(QStringLiteral("Teil-Fragen.csv"))}) {
            const QByteArray bytes = TestFiles::readBytes(path);
            // EF BB BF is the UTF-8 byte order mark and C3 A4 the letter ä. The notice has to be
            // the very first text in both files.
            QVERIFY(bytes.startsWith("\xEF\xBB\xBFUnvollst\xC3\xA4ndig: Das Lesen wurde abgebrochen"));
        }
        QVERIFY(status().startsWith(QStringLiteral("Gespeichert, unvollständig (Lesen abgebrochen): ")));
    }

    // The save dialog is given the table's name alone, so the window itself has to ask before it
    // replaces the questions file that goes with it.
    void theSecondCsvIsReplacedOnlyWhenTheTrainerSaysSo()
    {
        openReadClass();
        const QString table = m_dir.filePath(QStringLiteral("Kurs.csv"));
        const QString items = m_dir.filePath(QStringLiteral("Kurs-Fragen.csv"));
        TestFiles::writeBytes(items, "earlier");

        // Both dialogs are scripted in the order they appear, and before the click, because they
        // are answered while click() runs.
        DialogScript::chooseNextFile(table);
        DialogScript::answerNext(Dialogs::Answer::No);
        button("SaveCsv")->click();
        QCOMPARE(DialogScript::shownTexts().constLast(),
                 QStringLiteral("Die Datei %1 existiert bereits. Soll sie ersetzt werden?")
                     .arg(QDir::toNativeSeparators(items)));
        // After a no the table is not written either, although nothing stood in its way.
        QVERIFY(!QFile::exists(table));
        QCOMPARE(TestFiles::readBytes(items), QByteArray("earlier"));

        DialogScript::chooseNextFile(table);
        DialogScript::answerNext(Dialogs::Answer::Yes);
        button("SaveCsv")->click();
        QTRY_VERIFY(!m_window->isExporting());
        // The line break before and the semicolon after pin the name to the start of a row, and
        // ".dat" keeps teilnehmer-10.dat from matching.
        QVERIFY(TestFiles::readBytes(table).contains("\r\nteilnehmer-1.dat;"));
        QVERIFY(TestFiles::readBytes(items).startsWith("\xEF\xBB\xBF"
                                                       "Kapitel;Frage;"));
    }

    // The save dialogs follow links as writing does: a link that ends in a participant's
    // answer file is refused for the CSV files and the PDF alike, and the file stays whole.
    void aLinkToAnAnswerFileIsRefused()
    {
        openReadClass();
        const QString answers = classFolder() + QStringLiteral("/teilnehmer-1.dat");
        const QString link = m_dir.filePath(QStringLiteral("Bericht.pdf"));
        const QString second = m_dir.filePath(QStringLiteral("Verweis.csv"));
        QVERIFY(QFile::link(answers, link));
        // A link to a link: Verweis.csv leads to Bericht.pdf and that to teilnehmer-1.dat, so
        // following a single step would not reveal the answer file.
        QVERIFY(QFile::link(link, second));
        const QByteArray before = TestFiles::readBytes(answers);
        for (const auto &[name, chosen] : {std::pair{"SavePdf", link}, std::pair{"SaveCsv", second}}) {
            DialogScript::chooseNextFile(chosen);
            DialogScript::acknowledgeNext();
            button(name)->click();
            // The message names the link as chosen but the answer file by its canonical path,
            // since the temporary folder's own path may contain links.
            QCOMPARE(
                DialogScript::shownTexts().constLast(),
                QStringLiteral("error: %1 verweist auf die Antwortdatei %2, die nicht überschrieben wird.")
                    .arg(QDir::toNativeSeparators(chosen),
                         QDir::toNativeSeparators(QFileInfo(answers).canonicalFilePath())));
            QVERIFY(!m_window->isExporting());
        }
        QCOMPARE(TestFiles::readBytes(answers), before);
        // Refusing the table also keeps its questions file from being written, though that name
        // was free.
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("Verweis-Fragen.csv"))));
    }

    // The report is drawn beside the window's thread: the click returns at once, the window
    // keeps answering and shows the progress, and the file is complete in the end.
    void theReportIsDrawnBesideTheWindow()
    {
        // The report's text is read back with pdftotext; without it the test is skipped before the
        // class is read.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        openReadClass();
        const QString pdf = m_dir.filePath(QStringLiteral("Kurs.pdf"));
        auto *progress = m_window->findChild<QProgressBar *>(QStringLiteral("Progress"));
        QSignalSpy progressShown(progress, &QProgressBar::valueChanged);
        int ticks = 0;
        QTimer ticker;
        // Fires on the window's thread, and so only while its event loop runs; drawing on that
        // thread would hold the ticks back.
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticker.start(5);

        DialogScript::chooseNextFile(pdf);
        button("SavePdf")->click();
        // Checked before the loop turns: when click() returns, the export must already be marked
        // as running and the other button locked.
        QVERIFY(m_window->isExporting());
        QVERIFY(progress->isVisible());
        QVERIFY(!button("SaveCsv")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->isExporting(), 60000);
        QVERIFY2(
            ticks > 1 && progressShown.count() > 1,
            qPrintable(QStringLiteral("%1 ticks, %2 progress steps").arg(ticks).arg(progressShown.count())));
        QCOMPARE(status(), QStringLiteral("Gespeichert: %1").arg(QDir::toNativeSeparators(pdf)));
        QVERIFY(!progress->isVisible());
        QVERIFY(button("SavePdf")->isEnabled());

        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString shown = QString::fromUtf8(text.readAllStandardOutput());
        // Exactly one mention per participant: fewer would mean a lost row, more a repeated one.
        QCOMPARE(shown.count(QStringLiteral("teilnehmer-")), ClassSize);
        QVERIFY(shown.contains(QStringLiteral("2.000 Dateien ausgewertet, 0 nicht auswertbar.")));
    }

    void anEmptyFolderIsSaidAndNotExported()
    {
        const QString empty = m_dir.filePath(QStringLiteral("leer"));
        // A subfolder without files: the folder is not bare on disk, yet there is nothing to read.
        QVERIFY(QDir().mkpath(empty + QStringLiteral("/unterordner")));
        createWindow(empty);
        showWindow();
        const QString expected =
            QStringLiteral("Keine Antwortdateien in %1 gefunden.").arg(QDir::toNativeSeparators(empty));
        QTRY_COMPARE(status(), expected);
        for (const char *name : {"SaveCsv", "SavePdf"}) {
            QVERIFY(!button(name)->isEnabled());
            QCOMPARE(button(name)->toolTip(), expected);
        }
    }
};

// QTEST_MAIN sets up the QApplication that widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestCourseExports)
#include "test_course_exports.moc"
