/*
 * Compares two small class folders through the real window and checks what the tables, chart,
 * messages, CSV files and PDF then say. Before each test init() writes both folders afresh, opens
 * the window on the later one and chooses the earlier one by a scripted dialog, so a test starts
 * with a finished comparison in front. The expected figures all follow from the answers written
 * there, so a change to them means working out the numbers in the tests again. Waiting checks are
 * used where loading, watching or the PDF export runs on after the call.
 */
#include "ClassFixtures.h"
#include "ClassLoader.h"
#include "ComparisonChart.h"
#include "ComparisonTab.h"
#include "CourseWindow.h"
#include "Dialogs.h"
#include "Glossary.h"
#include "GuiTestSetup.h"
#include "TestBytes.h"
#include "TestFiles.h"
#include "WindowTestHelpers.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using ClassFixtures::chapter6With;

using WindowTestHelpers::column;
using WindowTestHelpers::row;
using WindowTestHelpers::saveAnswerFile;

// The window's "Vergleich" tab, driven as a trainer would: "Vergleichen mit …" through the
// dialog seam, the tables and the chart of the comparison, the earlier folder watched, and
// its exports.
class TestComparisonTab : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<CourseWindow> m_window;

    QString earlier() const { return m_dir.filePath(QStringLiteral("Kursbeginn")); }
    QString later() const { return m_dir.filePath(QStringLiteral("Kursende")); }
    QTableView *view(const char *name) const
    {
        return m_window->findChild<QTableView *>(QLatin1StringView(name));
    }
    QString state() const { return m_window->findChild<QLabel *>(QStringLiteral("ComparisonState"))->text(); }

    // Chapter 6 only (2 questions): {} is 12 %, {1, 2, 3, 4} 62 %, {1, …, 7} 100 %.
    //   before: anna 62, Bernd 12, alt and ALT 100 (differ only in letter case)
    //   after:  anna 100, bernd 62, neu 12
    void writeClasses()
    {
        saveAnswerFile(earlier() + QStringLiteral("/anna.dat"), chapter6With({1, 2, 3, 4}));
        saveAnswerFile(earlier() + QStringLiteral("/Bernd.dat"), chapter6With({}));
        // alt.dat and ALT.dat have to exist side by side, which needs a file system that tells
        // case apart; on another one the second would overwrite the first and the ambiguous pair
        // would be gone.
        saveAnswerFile(earlier() + QStringLiteral("/alt.dat"), chapter6With({1, 2, 3, 4, 5, 6, 7}));
        saveAnswerFile(earlier() + QStringLiteral("/ALT.dat"), chapter6With({1, 2, 3, 4, 5, 6, 7}));
        saveAnswerFile(later() + QStringLiteral("/anna.dat"), chapter6With({1, 2, 3, 4, 5, 6, 7}));
        saveAnswerFile(later() + QStringLiteral("/bernd.dat"), chapter6With({1, 2, 3, 4}));
        saveAnswerFile(later() + QStringLiteral("/neu.dat"), chapter6With({}));
    }

private Q_SLOTS:
    void initTestCase()
    {
        GuiTestSetup::configure();
        DialogScript::setStrict(true);
    }

    void init()
    {
        // One temporary folder serves all tests. removeRecursively() deletes the folder itself as
        // well, so it has to be made again under the same path before anything is written.
        QVERIFY(QDir(m_dir.path()).removeRecursively() && QDir().mkpath(m_dir.path()));
        writeClasses();
        m_window = std::make_unique<CourseWindow>(later());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTRY_VERIFY(m_window->findChild<QPushButton *>(QStringLiteral("SaveCsv"))->isEnabled());

        // The answer is queued before the click, because the click itself asks for the folder. The
        // wait above makes sure that the later class is there to be compared.
        DialogScript::chooseNextFolder(earlier());
        m_window->findChild<QPushButton *>(QStringLiteral("CompareWith"))->click();
        auto *tabs = m_window->findChild<QTabWidget *>(QStringLiteral("Tabs"));
        QCOMPARE(tabs->currentWidget(), m_window->findChild<ComparisonTab *>());
        QTRY_VERIFY(m_window->findChild<QPushButton *>(QStringLiteral("SaveComparison"))->isEnabled());
        // Row 5 is chapter 6 and column 1 its number of pairs: anna and bernd. Reaching 2 shows
        // that the earlier folder has been read and matched, so the tests can read the tables
        // without waiting.
        QTRY_COMPARE(view("ComparisonChapters")->model()->index(5, 1).data().toString(), QStringLiteral("2"));
    }

    void cleanup()
    {
        m_window.reset();
        QVERIFY(DialogScript::isEmpty());
        DialogScript::reset();
    }

    // anna 62 → 100 and bernd 12 → 62 are the pairs of chapter 6: 37,0 → 81,0, the gain
    // 88 ÷ (200 − 74). Nobody confirmed all six, so Gesamt has no pairs.
    void showsTheChaptersBeforeAndAfter()
    {
        const QAbstractItemModel *chapters = view("ComparisonChapters")->model();
        QCOMPARE(chapters->rowCount(), 7);
        QCOMPARE(row(chapters, 5), (QStringList{"6", "2", "37,0", "81,0", "44,0", "0,70", "2", "0"}));
        QCOMPARE(row(chapters, 0), (QStringList{"1", "0", "–", "–", "–", "–", "0", "0"}));
        QCOMPARE(row(chapters, 6).first(), QStringLiteral("Gesamt"));
        QCOMPARE(chapters->headerData(5, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 Glossary::meaning(QStringLiteral("Lernzuwachs")));

        const auto *chart = m_window->findChild<ComparisonChart *>(QStringLiteral("ComparisonChart"));
        QCOMPARE(chart->means(false).at(5), 37.0);
        QCOMPARE(chart->means(true).at(5), 81.0);
        QVERIFY(chart->categories().at(5).endsWith(QStringLiteral("Paare = 2")));
    }

    void listsEveryParticipantAndSaysWhatIsLeftUnpaired()
    {
        const QAbstractItemModel *participants = view("ComparisonParticipants")->model();
        const QStringList names = column(participants, 0);
        QCOMPARE(names.size(), 5);
        // The two spellings of alt take the first two rows in an order this test leaves open, so
        // only the rest is compared. Bernd.dat and bernd.dat share one row under the later
        // folder's spelling.
        QCOMPARE(names.mid(2), (QStringList{"anna.dat", "bernd.dat", "neu.dat"}));
        QVERIFY(
            state().contains(QStringLiteral("Vorher: „ALT.dat“ und „alt.dat“ unterscheiden sich nur in der "
                                            "Groß- und Kleinschreibung und werden nicht verglichen.")) ||
            state().contains(QStringLiteral("Vorher: „alt.dat“ und „ALT.dat“ unterscheiden sich nur in der "
                                            "Groß- und Kleinschreibung und werden nicht verglichen.")));
        // Question 1 of chapter 6 rose from half the pairs' options to all, question 2 not at all.
        const QAbstractItemModel *risen = view("RisenQuestions")->model();
        // Two rows, so question 2 counts as risen as well: anna goes from 1 of its 4 options right
        // to all 4, while bernd stays at 1 of 4.
        QCOMPARE(risen->rowCount(), 2);
        QCOMPARE(row(risen, 0).mid(0, 5),
                 (QStringList{"Kapitel 6, Frage 1", "2", "50,0 %", "100,0 %", "50,0"}));
        QCOMPARE(view("FallenQuestions")->model()->rowCount(), 0);
    }

    void followsChangesInTheEarlierFolder()
    {
        // neu.dat was only in the later folder; its earlier file makes it the third pair, at 100
        // before and 12 after. That loss cancels the gains of the other two, hence the difference
        // of 0,0.
        saveAnswerFile(earlier() + QStringLiteral("/neu.dat"), chapter6With({1, 2, 3, 4, 5, 6, 7}));
        QTRY_COMPARE_WITH_TIMEOUT(view("ComparisonChapters")->model()->index(5, 1).data().toString(),
                                  QStringLiteral("3"), 10000);
        // (62 + 12 + 100) ÷ 3 before, (100 + 62 + 12) ÷ 3 after.
        QCOMPARE(row(view("ComparisonChapters")->model(), 5).mid(2, 3), (QStringList{"58,0", "58,0", "0,0"}));
    }

    void itsAccessKeyBringsTheTab()
    {
        auto *tabs = m_window->findChild<QTabWidget *>(QStringLiteral("Tabs"));
        // init() leaves the comparison in front, so another tab is chosen first; otherwise the
        // check would hold without the key doing anything.
        tabs->setCurrentIndex(0);
        QTest::keyClick(m_window.get(), Qt::Key_I, Qt::AltModifier);
        QTRY_COMPARE(tabs->currentWidget(), m_window->findChild<ComparisonTab *>());
    }

    void savesBothCsvFiles()
    {
        const QString table = m_dir.filePath(QStringLiteral("Vergleich.csv"));
        DialogScript::chooseNextFile(table);
        m_window->findChild<QPushButton *>(QStringLiteral("SaveComparison"))->click();
        const QByteArray people = TestFiles::readBytes(table);
        // The literal is split after the byte order mark because a hex escape takes in every hex
        // digit that follows: the D and a of "Datei" would become part of \xBF.
        QVERIFY(people.startsWith("\xEF\xBB\xBF"
                                  "Datei;Kapitel 1 vorher;Kapitel 1 nachher;"));
        // The ten empty fields are chapters 1 to 5, before and after, followed by chapter 6 with
        // 62 and 100. neu.dat has an eleventh empty field, since it has no earlier figure for
        // chapter 6 either.
        QVERIFY(people.contains("\r\nanna.dat;;;;;;;;;;;62;100;62;100;\r\n"));
        QVERIFY(people.contains("\r\nneu.dat;;;;;;;;;;;;12;;12;\r\n"));
        const QByteArray chapters =
            TestFiles::readBytes(m_dir.filePath(QStringLiteral("Vergleich-Kapitel.csv")));
        QVERIFY(chapters.contains("\r\n6;2;37,0;81,0;44,0;0,70;2;0\r\nGesamt;0;;;;;0;0\r\n"));
        QVERIFY(state().contains(QStringLiteral("Gespeichert: ")));
    }

    void theReportGainsTheComparison()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString pdf = m_dir.filePath(QStringLiteral("Kurs.pdf"));
        DialogScript::chooseNextFile(pdf);
        m_window->savePdf();
        // The export goes on after savePdf() returns; the file is read only once it has ended.
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->isExporting(), 30000);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString shown = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY(shown.contains(QStringLiteral("Vergleich mit der früheren Auswertung")));
        QVERIFY(shown.contains(QStringLiteral("Lernzuwachs")));
    }
};

QTEST_MAIN(TestComparisonTab)
#include "test_comparison_tab.moc"
