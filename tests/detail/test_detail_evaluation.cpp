/*
 * Drives the detail evaluation through its real windows and checks the report file it writes, byte
 * for byte. Each test prepares an answer record, queues replies to the coming dialogs, and then
 * starts the run. The run blocks while its menu is open, so clicks, key presses and mid-run checks
 * sit in callbacks registered beforehand. Afterwards the tests compare the report on disk and the
 * recorded dialog texts with what the record should yield. Further cases cover keyboard focus,
 * Escape, saving a learning report and a report file that cannot be created.
 */
#include "ChapterReview.h"
#include "DetailEvaluation.h"
#include "Dialogs.h"
#include "EvaluationState.h"
#include "GuiTestSetup.h"
#include "ModalDialogs.h"
#include "QuestionCatalogue.h"
#include "RecordFixtures.h"
#include "ReportLines.h"
#include "TestBytes.h"
#include "TestFiles.h"
#include "Tquorvelauswmenufrm.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>
#include <unistd.h>

namespace {

// Expected at the start of each report, even when no chapter is reviewed. Line ends are CRLF and
// the files are compared as raw bytes, so the line ends count too.
const QByteArray HeaderBytes = "Folgende Fragen sind bitte nochmals zu bedenken.\r\n"
                               "Gehen Sie bitte den Quorvel anhand dieser Auflistung\r\n"
                               "nochmal durch.\r\n"
                               "\r\n";

// Every chapter completed. In each, question 1 is answered all wrong, question 2 all right,
// and every third option from question 3 on is wrong; ticked slots hold 1, 2 and 255 in turn.
TAnswerRecord everyChapterRecord()
{
    // The order matters: the answer key is ticked first, wrong answers are then laid over it, and
    // only the finished ticks are renumbered.
    TAnswerRecord record;
    const std::uint8_t tickValues[] = {1, 2, 255};
    int ticks = 0;
    for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter) {
        record.setCompleted(chapter, true);
        RecordFixtures::tickAnswerKey(record, chapter);
        for (int option = 1; option <= 4; ++option)
            RecordFixtures::answerWrong(record, chapter, option);
        // With four options to a question, question 3 starts at option 9, so the wrong options are
        // 9, 12, 15 and so on, while 5 to 8 keep the key's answer.
        for (int option = 9; option <= QuestionCatalogue::optionCount(chapter); option += 3)
            RecordFixtures::answerWrong(record, chapter, option);
        for (int option = 1; option <= QuestionCatalogue::optionCount(chapter); ++option) {
            std::uint8_t &slot = record.at(std::size_t(QuestionCatalogue::optionSlot(chapter, option)));
            // The counter moves on only for ticked slots and is not reset between chapters, so the
            // 1, 2, 255 cycle runs on from one chapter into the next. Empty slots stay 0.
            if (slot != 0)
                slot = tickValues[ticks++ % 3];
        }
    }
    return record;
}

// The expected block is built with chapterReportLines, so comparisons against it check which
// blocks are present and in what order. The wording itself is pinned by the stored file in
// reportOfEveryChapter.
QByteArray blockBytes(int chapter, const TAnswerRecord &record)
{
    return TestBytes::ofReportLines(chapterReportLines(chapter, record));
}

// Looks up by object name through all descendants, so the names used here must match those set in
// the windows.
QPushButton *button(QWidget *menu, const QString &name)
{
    return menu->findChild<QPushButton *>(name);
}

QPushButton *chapterButton(QWidget *menu, int chapter)
{
    return button(menu, QStringLiteral("button%1").arg(chapter));
}

// Closes the review window of the next review once it has done its work.
void closeNextReview()
{
    ModalDialogs::whenShown<ChapterReview>([](ChapterReview *window) {
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::mouseClick(button(window, QStringLiteral("BitBtn1")), Qt::LeftButton);
    });
}

// The closing callback has to be registered before the click, because the click does not return
// until the review window has closed. On return the review has run, and callers can read the
// report at once.
void review(QWidget *menu, int chapter)
{
    closeNextReview();
    QTest::mouseClick(chapterButton(menu, chapter), Qt::LeftButton);
}

} // namespace

// QTest runs the private slots: initTestCase once, init and cleanup around every test and data
// row, and a slot ending in _data supplies the rows of its namesake. The private members above the
// slots hold the state of the current test.
class TestDetailEvaluation : public QObject
{
    Q_OBJECT

    std::unique_ptr<EvaluationState> m_state;
    // Removes its folder when destroyed, so each test's files go when init replaces it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QWidget m_mainWindow;
    // Cleared only in init, so one sighting stays noted for the rest of the test.
    bool m_unexpectedWindow = false;
    bool m_lookedForWindow = true; // closeSoonIfShown has looked

    // Holds only while AnswerFileName is the Quorvel.dat set in init: the .dat ending gives way to
    // -Detail.txt. Tests that choose another answer file work out their own path.
    QString reportPath() const { return m_dir->filePath(QStringLiteral("Quorvel-Detail.txt")); }

    // Sets or clears the flag of every chapter but leaves the answers alone, so it can follow
    // everyChapterRecord to narrow down which chapters are open.
    void completeOnly(const QList<int> &chapters)
    {
        for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
            m_state->record.setCompleted(chapter, chapters.contains(chapter));
    }

    // Runs the detail evaluation with `script` working in the menu; the menu is closed
    // afterwards should the script leave it open.
    void evaluate(const std::function<void(Tquorvelauswmenufrm *)> &script)
    {
        // Answers the message naming the report file, which comes before the menu. Without a
        // queued reply the run would meet a dialog nobody answers.
        DialogScript::acknowledgeNext();
        ModalDialogs::whenShown<Tquorvelauswmenufrm>([script](Tquorvelauswmenufrm *menu) {
            QVERIFY(QTest::qWaitForWindowActive(menu));
            script(menu);
            // A failed check inside the script returns from the script alone, so this still closes
            // the menu and lets runDetailEvaluation return.
            if (menu->isVisible())
                menu->close();
        });
        runDetailEvaluation(&m_mainWindow, *m_state);
        QVERIFY(!m_state->DetailReportFile.isOpen());
    }

    // Should a step open a window of type Window, which it must not, the window is closed
    // and noted here instead of blocking the test.
    template <typename Window>
    void closeSoonIfShown()
    {
        m_lookedForWindow = false;
        // Start this before the step under test: if a modal window opens, its own event loop still
        // fires the timer. If none opens, the step returns at once, and the caller must wait for
        // m_lookedForWindow before trusting m_unexpectedWindow.
        QTimer::singleShot(300, this, [this] {
            // The cast yields null for a modal window of another type, so an open menu is not
            // mistaken for a review.
            if (auto *window = qobject_cast<Window *>(QApplication::activeModalWidget())) {
                m_unexpectedWindow = true;
                window->close();
            }
            m_lookedForWindow = true;
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        GuiTestSetup::configure();
        DialogScript::setStrict(true);
    }

    void init()
    {
        DialogScript::reset();
        m_state = std::make_unique<EvaluationState>();
        m_unexpectedWindow = false;
        m_dir = std::make_unique<QTemporaryDir>();
        m_state->AnswerFileName = m_dir->filePath(QStringLiteral("Quorvel.dat"));
    }

    // Fails a test that queued a dialog reply which was never used, so a message that fails to
    // appear is noticed too.
    void cleanup() { QVERIFY(DialogScript::isEmpty()); }

    void reportOfEveryChapter()
    {
        m_state->record = everyChapterRecord();
        evaluate([](Tquorvelauswmenufrm *menu) {
            for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
                review(menu, chapter);
        });
        QCOMPARE(DialogScript::shownTexts(),
                 QStringList{QStringLiteral("Detaillierte Hinweise zu nochmals zu bedenkende Fragen finden "
                                            "Sie in der Datei ")
                             + QDir::toNativeSeparators(reportPath())});
        // The folder of the stored report comes from the environment, so QUORVEL_TEST_DATA must be
        // set when the tests run.
        const QString expected = qEnvironmentVariable("QUORVEL_TEST_DATA") + "/detail-report-every-chapter.txt";
        QCOMPARE(TestFiles::readBytes(reportPath()), TestFiles::readBytes(expected));
    }

    // Blocks follow the order of opening; each is on disk as soon as its review has run.
    void blocksFollowTheOrderOfOpening()
    {
        m_state->record = everyChapterRecord();
        completeOnly({1, 3});
        const TAnswerRecord &record = m_state->record;
        evaluate([this, &record](Tquorvelauswmenufrm *menu) {
            review(menu, 3);
            // Read while the menu is still open, which shows that the block does not wait in a
            // buffer until the evaluation ends.
            QCOMPARE(TestFiles::readBytes(reportPath()), HeaderBytes + blockBytes(3, record));
            review(menu, 1);
            review(menu, 3);
        });
        // Opening chapter 3 a second time appends its block again; the first one is not replaced.
        QCOMPARE(TestFiles::readBytes(reportPath()),
                 HeaderBytes + blockBytes(3, record) + blockBytes(1, record) + blockBytes(3, record));
    }

    // Enter at once closes the menu: the focus starts on "S&chließen".
    void withoutCompletedChapters()
    {
        // Put there so that the final comparison also proves an old report is overwritten, not
        // extended.
        TestFiles::writeBytes(reportPath(), "an earlier report\r\n");
        evaluate([](Tquorvelauswmenufrm *menu) {
            QCOMPARE(menu->windowTitle(), QStringLiteral("Quorvel Einzelauswertung Tarnik"));
            for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
                QVERIFY(!chapterButton(menu, chapter)->isEnabled());
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(button(menu, QStringLiteral("BitBtn1"))));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(!menu->isVisible());
        });
        QCOMPARE(TestFiles::readBytes(reportPath()), HeaderBytes);
    }

    void secondEvaluationStartsAfresh()
    {
        m_state->record = everyChapterRecord();
        evaluate([](Tquorvelauswmenufrm *menu) {
            review(menu, 2);
            // The icon marks a chapter as reviewed; the button keeps its caption.
            QVERIFY(!chapterButton(menu, 2)->icon().isNull());
            QCOMPARE(chapterButton(menu, 2)->text(), QStringLiteral("Projektstart"));
            QVERIFY(chapterButton(menu, 3)->icon().isNull());
        });
        QVERIFY(TestFiles::readBytes(reportPath()).size() > HeaderBytes.size());

        // The same state is used again, yet the new menu shows no marks and the report is back to
        // its header.
        evaluate([](Tquorvelauswmenufrm *menu) {
            for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
                QVERIFY(chapterButton(menu, chapter)->icon().isNull());
        });
        QCOMPARE(TestFiles::readBytes(reportPath()), HeaderBytes);
    }

    // The review is started with Enter on the chapter's button; afterwards the focus moves
    // on only to the very next chapter, and from the last chapter to "S&chließen".
    void focusAfterReview_data()
    {
        QTest::addColumn<QList<int>>("completed");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<QString>("focused");
        QTest::addRow("next chapter completed") << QList<int>{2, 3} << 2 << "button3";
        // Chapter 4 is completed, but focus does not skip ahead to it over chapter 3; it stays on
        // button2.
        QTest::addRow("next chapter not completed") << QList<int>{2, 4} << 2 << "button2";
        QTest::addRow("fifth to sixth") << QList<int>{5, 6} << 5 << "button6";
        // Chapter 1 is completed as well, which shows that focus does not wrap round to the start.
        QTest::addRow("last chapter") << QList<int>{1, 6} << 6 << "BitBtn1";
    }

    void focusAfterReview()
    {
        QFETCH(QList<int>, completed);
        QFETCH(int, chapter);
        QFETCH(QString, focused);
        completeOnly(completed);
        evaluate([chapter, focused](Tquorvelauswmenufrm *menu) {
            chapterButton(menu, chapter)->setFocus();
            closeNextReview();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(menu->isVisible());
            // The window system hands activation back to the menu some time after the review
            // closes, hence the retry.
            QTRY_VERIFY(menu->isActiveWindow());
            QCOMPARE(menu->focusWidget()->objectName(), focused);
        });
        QCOMPARE(TestFiles::readBytes(reportPath()), HeaderBytes + blockBytes(chapter, m_state->record));
    }

    // Escape presses button1 while it is enabled and its chapter not yet reviewed.
    void escape_data()
    {
        QTest::addColumn<bool>("chapterOneCompleted");
        QTest::addRow("chapter 1 completed") << true;
        QTest::addRow("chapter 1 not completed") << false;
    }

    void escape()
    {
        QFETCH(bool, chapterOneCompleted);
        // Chapter 2 is completed in the other row so that an enabled button exists which Escape
        // must not press.
        completeOnly(chapterOneCompleted ? QList<int>{1} : QList<int>{2});
        evaluate([this, chapterOneCompleted](Tquorvelauswmenufrm *menu) {
            if (chapterOneCompleted) {
                closeNextReview();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                QVERIFY(!chapterButton(menu, 1)->icon().isNull());
                QTRY_VERIFY(menu->isActiveWindow());
            }
            // By now chapter 1 is either reviewed or not completed, so this Escape must open
            // nothing, and the menu must stay open as well.
            closeSoonIfShown<ChapterReview>();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY(m_lookedForWindow);
            QVERIFY(!m_unexpectedWindow);
            QVERIFY(menu->isVisible());
        });
        const QByteArray block = chapterOneCompleted ? blockBytes(1, m_state->record) : QByteArray();
        QCOMPARE(TestFiles::readBytes(reportPath()), HeaderBytes + block);
    }

    // "Lernbericht speichern …" saves where the participant chooses, and refuses answer
    // files and places it cannot write to, leaving them as they were.
    void learningReport_data()
    {
        QTest::addColumn<QString>("chosen"); // in the test's folder; empty: cancelled
        QTest::addColumn<QString>("shown");  // the message, %1 the chosen path
        QTest::addRow("saved") << "Bericht.pdf"
                               << "Der Lernbericht ist gespeichert: %1";
        QTest::addRow("cancelled") << ""
                                   << "";
        const QString refused =
            QStringLiteral("error: %1 ist eine Antwortdatei und wird nicht überschrieben.");
        // The two refused rows differ: Anna.DAT is not the current answer file and has its ending
        // in capitals, while antworten.bin is the current one without a .dat ending.
        QTest::addRow("another answer file") << "Anna.DAT" << refused;
        QTest::addRow("the answer file itself") << "antworten.bin" << refused;
        QTest::addRow("a missing folder") << "fehlt/Bericht.pdf"
                                          << "error: Die Datei %1 lässt sich nicht schreiben.";
    }

    void learningReport()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, shown);
        m_state->record = everyChapterRecord();
        m_state->AnswerFileName = m_dir->filePath(QStringLiteral("antworten.bin"));
        const QByteArray answers = TestBytes::ofRecord(m_state->record);
        TestFiles::writeBytes(m_state->AnswerFileName, answers);
        TestFiles::writeBytes(m_dir->filePath(QStringLiteral("Anna.DAT")), answers);
        const QString path = chosen.isEmpty() ? QString() : m_dir->filePath(chosen);
        // Taken before the run. Entries come sorted by name, so once the expected new files are
        // removed from the later list, the two can be compared directly.
        const QStringList before = QDir(m_dir->path()).entryList(QDir::Files);

        evaluate([&path, &shown](Tquorvelauswmenufrm *menu) {
            // Both replies are queued before the click, since the file dialog and the message that
            // follows open during it. An empty path stands for cancelling, after which no message
            // is expected.
            DialogScript::chooseNextFile(path);
            if (!shown.isEmpty())
                DialogScript::acknowledgeNext();
            QTest::mouseClick(button(menu, QStringLiteral("LearningReport")), Qt::LeftButton);
        });
        // Only a .dat ending is replaced; antworten.bin keeps its full name and gives
        // antworten.bin-Detail.txt.
        QStringList expected{
            QStringLiteral(
                "Detaillierte Hinweise zu nochmals zu bedenkende Fragen finden Sie in der Datei ") +
            QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("antworten.bin-Detail.txt")))};
        if (!shown.isEmpty())
            expected.append(shown.arg(QDir::toNativeSeparators(path)));
        QCOMPARE(DialogScript::shownTexts(), expected);
        QCOMPARE(TestFiles::readBytes(m_state->AnswerFileName), answers);
        QCOMPARE(TestFiles::readBytes(m_dir->filePath(QStringLiteral("Anna.DAT"))), answers);
        QStringList after = QDir(m_dir->path()).entryList(QDir::Files);
        after.removeOne(QStringLiteral("antworten.bin-Detail.txt"));
        if (chosen == QLatin1String("Bericht.pdf")) {
            QVERIFY(TestFiles::readBytes(path).startsWith("%PDF-"));
            after.removeOne(chosen);
        }
        QCOMPARE(after, before); // nothing else was written
    }

    void reportCannotBeCreated_data()
    {
        QTest::addColumn<QString>("protect"); // what is made unwritable
        QTest::addRow("folder missing") << "nothing";
        QTest::addRow("report write-protected") << "report";
        QTest::addRow("folder write-protected") << "folder";
    }

    void reportCannotBeCreated()
    {
        QFETCH(QString, protect);
        const QString folder = m_dir->filePath(QStringLiteral("answers"));
        m_state->AnswerFileName = folder + QStringLiteral("/Quorvel.dat");
        const QString report = folder + QStringLiteral("/Quorvel-Detail.txt");
        // Applies to the "nothing" row, where the folder is never made.
        int expectedError = ENOENT;
        std::unique_ptr<TestFiles::ReadOnlyGuard> guard;
        if (protect != QLatin1String("nothing")) {
            QVERIFY(QDir().mkpath(folder));
            if (protect == QLatin1String("report"))
                TestFiles::writeBytes(report, "an earlier report\r\n");
            // Must live until the end of the test, so that the protection covers the run and the
            // checks after it.
            guard = std::make_unique<TestFiles::ReadOnlyGuard>(protect == QLatin1String("report") ? report : folder);
            if (!guard->valid())
                QSKIP(qPrintable(guard->reason()));
            expectedError = geteuid() == 0 ? EPERM : EACCES; // immutable for root, read-only otherwise
        }
        m_state->record.setCompleted(1, true);

        // Two replies: one for the message naming the report file, one for the error.
        DialogScript::acknowledgeNext();
        DialogScript::acknowledgeNext();
        closeSoonIfShown<Tquorvelauswmenufrm>();
        // Called directly because evaluate expects the menu to appear, and here it must not.
        runDetailEvaluation(&m_mainWindow, *m_state);
        QTRY_VERIFY(m_lookedForWindow);
        QVERIFY2(!m_unexpectedWindow, "the menu was shown");
        QVERIFY(!m_state->DetailReportFile.isOpen());
        QCOMPARE(DialogScript::shownTexts().size(), 2);
        QCOMPARE(DialogScript::shownTexts().at(1),
                 QStringLiteral("Auswertdatei lässt sich nicht öffnen %1").arg(expectedError));
        // The failed attempt must leave an existing report untouched and must not create one where
        // there was none.
        if (protect == QLatin1String("report"))
            QCOMPARE(TestFiles::readBytes(report), QByteArray("an earlier report\r\n"));
        else
            QVERIFY(!QFile::exists(report));
    }
};

// Creates the application before the test object, which m_mainWindow needs, since a QWidget cannot
// exist without one. The moc file is included below because the Q_OBJECT class is defined in this
// source file.
QTEST_MAIN(TestDetailEvaluation)
#include "test_detail_evaluation.moc"
