/*
 * Takes the main window through whole sessions: the start question, chapters, saving and leaving.
 * Answers to dialogs are queued in DialogScript, and handlers for chapter windows are given to
 * ModalDialogs, before the action that opens them. Afterwards the tests compare the texts shown,
 * the record in m_state and the files in a temporary directory. cleanup() rejects unused answers
 * and empties that directory, so each row starts afresh.
 */
#include "ChapterQuestionnaire.h"
#include "Dialogs.h"
#include "GuiTestSetup.h"
#include "ModalDialogs.h"
#include "QuestionCatalogue.h"
#include "QuizState.h"
#include "TestBytes.h"
#include "TestFiles.h"
#include "Tquorvelfrm.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Dialogs::Answer;

namespace {

// These texts are compared whole with what DialogScript recorded, so a change of wording in the
// program has to be made here too.
const QString StartQuestion = QStringLiteral("Neuer Quorvel?");
const QString CloseQuery =
    QStringLiteral("Programm beenden ohne zu speichern? Zum Speichern bitte Button \"Beenden\" benutzen");
const QString CannotOpen = QStringLiteral("Datei lässt sich nicht öffnen");
const QString CannotWrite =
    QStringLiteral("Datei lässt sich nicht schreiben\nIhre Antworten bleiben erhalten "
                   "und können an einem anderen Ort gespeichert werden.");

// A complete answer file with every byte different from its neighbours.
QByteArray patternedFile()
{
    // The loop sets every byte, so none needs a first value. The six flags at the end, offsets 389
    // to 394, become 141 to 146, so opening this file marks all chapters as completed.
    QByteArray bytes(TAnswerRecord::Size, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i % 250 + 2);
    return bytes;
}

} // namespace

class TestQuizMainWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared before the window that refers to it, so that it is also destroyed after it.
    std::unique_ptr<QuizState> m_state;
    std::unique_ptr<Tquorvelfrm> m_window;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Searches the current window, so start() must have run first.
    QPushButton *button(const QString &name) const { return m_window->findChild<QPushButton *>(name); }
    QPushButton *chapterButton(int chapter) const { return button(QStringLiteral("button%1").arg(chapter)); }

    // Shows the main window; the start question takes the answers queued before.
    void start()
    {
        // Both pointers are empty at this point, so replacing the state cannot take it away from a
        // window still using it.
        m_state = std::make_unique<QuizState>();
        m_window = std::make_unique<Tquorvelfrm>(*m_state);
        QVERIFY(m_state->FirstActivation);
        m_window->show();
        m_window->activateWindow();
        // The question follows the activation and not show() itself, so the test has to wait until
        // its text is recorded.
        QTRY_VERIFY(!DialogScript::shownTexts().isEmpty());
    }

    void startNew()
    {
        DialogScript::answerNext(Answer::Yes);
        start();
    }

    void startWithFile(const QString &fileName)
    {
        // Queued in the order the dialogs come: first the start question, then the open dialog.
        DialogScript::answerNext(Answer::No);
        DialogScript::chooseNextFile(fileName);
        start();
    }

    // Opens the chapter from its button, ticks the options and confirms or cancels it.
    void runChapter(int chapter, const QList<int> &ticks, bool confirm)
    {
        // Registered before the click because the chapter window runs inside it; by the time
        // mouseClick() returns, the window is closed again.
        ModalDialogs::whenShown<ChapterQuestionnaire>([=](ChapterQuestionnaire *window) {
            // Only adds ticks. With an empty list the boxes stay as the record filled them.
            for (int option : ticks)
                window->findChild<QCheckBox *>(QStringLiteral("CheckBox%1").arg(option))->setChecked(true);
            window->findChild<QPushButton *>(confirm ? "BitBtn1" : "BitBtn2")->click();
        });
        QTest::mouseClick(chapterButton(chapter), Qt::LeftButton);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        GuiTestSetup::configure();
    }

    void init()
    {
        // Also drops the texts of the previous row; one left over would end the wait in start() at
        // once.
        DialogScript::reset();
        DialogScript::setStrict(true);
    }

    void cleanup()
    {
        QVERIFY2(DialogScript::isEmpty(), "a queued dialog answer was not used");
        // The window goes first because it refers to the state.
        m_window.reset();
        m_state.reset();
        // Removes the directory itself too, so it has to be made again. Tests that list its files
        // or expect none rely on this.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    void startQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("chosenFile"); // "-": no open dialog, "": cancelled
        QTest::addColumn<int>("fileSize");       // -1: the file does not exist
        QTest::addColumn<bool>("goesOn");

        const int full = TAnswerRecord::Size;
        QTest::newRow("Ja") << int(Answer::Yes) << "-" << -1 << true;
        QTest::newRow("Abbrechen") << int(Answer::Cancel) << "-" << -1 << false;
        QTest::newRow("Nein, open dialog cancelled") << int(Answer::No) << "" << -1 << false;
        QTest::newRow("Nein, file read") << int(Answer::No) << "a.dat" << full << true;
        // A file needs at least the 395 bytes of a record. From 500 bytes the first 395 are used,
        // while 394 bytes or none count as a failed read.
        QTest::newRow("Nein, 500 bytes") << int(Answer::No) << "a.dat" << 500 << true;
        QTest::newRow("Nein, 394 bytes") << int(Answer::No) << "a.dat" << full - 1 << false;
        QTest::newRow("Nein, empty file") << int(Answer::No) << "a.dat" << 0 << false;
        QTest::newRow("Nein, missing file") << int(Answer::No) << "a.dat" << -1 << false;
    }
    void startQuestion()
    {
        QFETCH(int, answer);
        QFETCH(QString, chosenFile);
        QFETCH(int, fileSize);
        QFETCH(bool, goesOn);
        // Pads with 'x' or cuts to the wanted size: 500 adds 105 bytes, 394 drops the last one,
        // and -1 is raised to 0 and gives an empty array.
        const QByteArray content = patternedFile().leftJustified(qMax(fileSize, 0), 'x', true);
        if (fileSize >= 0)
            TestFiles::writeBytes(path(chosenFile), content);
        // Listed after the test's own file is written, so any difference later comes from the
        // program.
        const QStringList filesBefore = QDir(m_dir.path()).entryList(QDir::Files);

        DialogScript::answerNext(Answer(answer));
        if (chosenFile != "-")
            DialogScript::chooseNextFile(chosenFile.isEmpty() ? QString() : path(chosenFile));
        // True for the short, empty and missing file. A cancelled open dialog also ends the start
        // but shows no error, so there is nothing to acknowledge.
        const bool failedRead = !chosenFile.isEmpty() && chosenFile != "-" && !goesOn;
        if (failedRead)
            DialogScript::acknowledgeNext();
        start();

        QCOMPARE(m_window->isVisible(), goesOn);
        QStringList expectedTexts{StartQuestion};
        if (failedRead)
            expectedTexts << CannotOpen;
        QCOMPARE(DialogScript::shownTexts(), expectedTexts); // and no close query
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), filesBefore);
        // Expected to be false as soon as a file was chosen, also in the rows where reading it
        // fails.
        QCOMPARE(m_state->NewCheck, chosenFile == "-" || chosenFile.isEmpty()); // no file read
        if (goesOn)
            QCOMPARE(TestBytes::ofRecord(m_state->record),
                     fileSize >= 0 ? content.left(TAnswerRecord::Size) : QByteArray(TAnswerRecord::Size, 0));
    }

    void openedFileTicksCompletedChapters_data()
    {
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<QString>("focused");
        QTest::newRow("none") << QByteArray(6, 0) << "button1";
        // The focus goes to the chapter after the last completed one, not to the first gap:
        // chapter 2 is open here, yet button4 is expected. After chapter 6 it goes to BitBtn1.
        QTest::newRow("1 and 3") << QByteArray::fromHex("010001000000") << "button4";
        QTest::newRow("6, stored as 2") << QByteArray::fromHex("000000000002") << "BitBtn1";
        QTest::newRow("all") << QByteArray::fromHex("01ff01010101") << "BitBtn1";
    }
    void openedFileTicksCompletedChapters()
    {
        QFETCH(QByteArray, flags);
        QFETCH(QString, focused);
        // 389 zero bytes and 6 flags make exactly one record of 395 bytes, so the file is
        // accepted.
        TestFiles::writeBytes(path("a.dat"), QByteArray(TAnswerRecord::FirstCompletionFlag, 0) + flags);
        startWithFile(path("a.dat"));

        for (int chapter = 1; chapter <= 6; ++chapter)
            QCOMPARE(!chapterButton(chapter)->icon().isNull(), flags[chapter - 1] != 0);
        QCOMPARE(m_window->focusWidget()->objectName(), focused);
    }

    // Escape opens chapter 1 until it is first ticked; from then on it asks before leaving.
    void newCheckTakenWithTheKeyboardAndSaved()
    {
        startNew();
        ModalDialogs::whenShown<ChapterQuestionnaire>([](ChapterQuestionnaire *window) {
            QCOMPARE(window->chapter(), 1);
            // Until the window is active, the focus may not be in it and its access keys do not
            // work.
            QTRY_COMPARE(QApplication::activeWindow(), window);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
        });
        QTest::keyClick(m_window->focusWidget(), Qt::Key_Escape);
        QVERIFY(!chapterButton(1)->icon().isNull());
        // Completing chapter 1 moves the focus on to the next chapter.
        QCOMPARE(m_window->focusWidget(), chapterButton(2));

        DialogScript::answerNext(Answer::No);
        QTest::keyClick(m_window->focusWidget(), Qt::Key_Escape);
        QCOMPARE(DialogScript::shownTexts().constLast(), CloseQuery);
        QVERIFY(m_window->isVisible());

        DialogScript::chooseNextFile(path("Quorvel.dat"));
        QTRY_COMPARE(QApplication::activeWindow(), m_window.get()); // access keys need it
        QTest::keyClick(m_window->focusWidget(), Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(!m_window->isVisible()); // an access key clicks after a short delay
        // Still the same two texts, so saving and leaving asked nothing more.
        QCOMPARE(DialogScript::shownTexts(), QStringList({StartQuestion, CloseQuery}));
        QByteArray expected(TAnswerRecord::Size, 0);
        // Offset 41 is the slot of chapter 1, option 1, and 389 is that chapter's completion flag.
        // All other bytes must be 0.
        expected[41] = 1;
        expected[389] = 1;
        QCOMPARE(TestFiles::readBytes(path("Quorvel.dat")), expected);
    }

    void leavingWithoutSavingAsks_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("leave");
        // Three ways of leaving with two answers each make six rows.
        for (const char *how : {"close button", "Abbrechen", "Beenden, save cancelled"}) {
            QTest::addRow("%s, Ja", how) << how << true;
            QTest::addRow("%s, Nein", how) << how << false;
        }
    }
    void leavingWithoutSavingAsks()
    {
        QFETCH(QString, how);
        QFETCH(bool, leave);
        startNew();
        // Gives the run answers that would be lost, and the record compared further down.
        runChapter(3, {2, 52}, true);
        const TAnswerRecord answers = m_state->record;

        // An empty name stands for a cancelled save dialog, after which the same query must appear
        // as for the other two ways.
        if (how.startsWith("Beenden"))
            DialogScript::chooseNextFile(QString());
        DialogScript::answerNext(leave ? Answer::Yes : Answer::No);
        if (how == "close button")
            m_window->close();
        else
            QTest::mouseClick(button(how == "Abbrechen" ? "BitBtn2" : "BitBtn1"), Qt::LeftButton);

        QCOMPARE(DialogScript::shownTexts().constLast(), CloseQuery);
        QCOMPARE(m_window->isVisible(), !leave);
        QVERIFY(QDir(m_dir.path()).isEmpty());
        if (leave)
            return;
        // After "Nein" the answers must be unchanged and still possible to save.
        QVERIFY(m_state->record == answers);
        DialogScript::chooseNextFile(path("later.dat"));
        QTest::mouseClick(button("BitBtn1"), Qt::LeftButton);
        QVERIFY(!m_window->isVisible());
        QCOMPARE(TestFiles::readBytes(path("later.dat")), TestBytes::ofRecord(answers));
    }

    // A failed save keeps the run's answers and the earlier file, so they can go elsewhere.
    void failedSaveKeepsTheAnswers()
    {
        TestFiles::writeBytes(path("a.dat"), patternedFile());
        QDir(m_dir.path()).mkdir("locked");
        // Filled with 7 throughout, so it cannot be confused with the patterned answers if the
        // failed save wrote any of them.
        const QByteArray earlier(TAnswerRecord::Size, 7);
        TestFiles::writeBytes(path("locked/Quorvel.dat"), earlier);
        startWithFile(path("a.dat"));
        // Lasts until the function ends, so it is gone before cleanup() deletes the directory.
        TestFiles::ReadOnlyGuard guard(path("locked/Quorvel.dat"));
        if (!guard.valid())
            QSKIP(qPrintable(guard.reason()));

        DialogScript::chooseNextFile(path("locked/Quorvel.dat"));
        DialogScript::acknowledgeNext();
        QTest::mouseClick(button("BitBtn1"), Qt::LeftButton);
        QCOMPARE(DialogScript::shownTexts().constLast(), CannotWrite);
        QVERIFY(m_window->isVisible());
        QCOMPARE(TestFiles::readBytes(path("locked/Quorvel.dat")), earlier);
        QCOMPARE(TestBytes::ofRecord(m_state->record), patternedFile());

        // A failed save does not count as saved, so closing still has to ask.
        DialogScript::answerNext(Answer::No);
        m_window->close();
        QCOMPARE(DialogScript::shownTexts().constLast(), CloseQuery);
        QVERIFY(m_window->isVisible());

        DialogScript::chooseNextFile(path("elsewhere.dat"));
        QTest::mouseClick(button("BitBtn1"), Qt::LeftButton);
        QVERIFY(!m_window->isVisible());
        QCOMPARE(TestFiles::readBytes(path("elsewhere.dat")), patternedFile());
    }

    // Bytes that only another program writes survive opening, confirming and saving.
    void foreignBytesSurviveOpenConfirmSave()
    {
        // Bytes 0 to 40 get the values A0 to C8, the 348 slots and 6 flags from 41 to 394 become
        // 0, and 395 to 499 keep EE. The replacement has the same length, so the file stays at 500
        // bytes.
        QByteArray file(500, char(0xEE));
        for (int i = 0; i < 41; ++i)
            file[i] = char(0xA0 + i);
        file.replace(41, 348 + 6, QByteArray(348 + 6, 0));
        file[81] = 2;  // chapter 2, CheckBox1
        file[300] = 9; // chapter 4
        file[390] = 2; // chapter 2 completed
        TestFiles::writeBytes(path("a.dat"), file);
        startWithFile(path("a.dat"));
        QVERIFY(!chapterButton(2)->icon().isNull());

        // Carried out of the handler by reference and checked after the click, which returns only
        // once the handler has run.
        bool firstBoxTicked = false;
        ModalDialogs::whenShown<ChapterQuestionnaire>([&](ChapterQuestionnaire *window) {
            firstBoxTicked = window->findChild<QCheckBox *>("CheckBox1")->isChecked();
            window->findChild<QPushButton *>("BitBtn1")->click();
        });
        QTest::mouseClick(chapterButton(2), Qt::LeftButton);
        QVERIFY(firstBoxTicked);

        DialogScript::chooseNextFile(path("a.dat"));
        QTest::mouseClick(button("BitBtn1"), Qt::LeftButton);
        // Confirming chapter 2 turns its two values of 2 into 1. The 9 in chapter 4 stays because
        // that chapter was never opened, and the bytes after the record are not written back.
        QByteArray expected = file.left(TAnswerRecord::Size);
        expected[81] = 1;
        expected[390] = 1;
        QCOMPARE(TestFiles::readBytes(path("a.dat")), expected);
    }

    void cancelledChapterLosesItsTick()
    {
        startNew();
        runChapter(3, {5}, true);
        QVERIFY(!chapterButton(3)->icon().isNull());
        // Cancelling takes away the completion but not the answer, so option 5 still holds 1
        // afterwards.
        runChapter(3, {}, false);
        QVERIFY(chapterButton(3)->icon().isNull());
        QVERIFY(!m_state->record.isCompleted(3));
        QCOMPARE(m_state->record.at(std::size_t(QuestionCatalogue::optionSlot(3, 5))), 1);
        // Confirming with no new ticks is enough to mark the chapter completed again.
        runChapter(3, {}, true);
        QVERIFY(!chapterButton(3)->icon().isNull());
    }
};

QTEST_MAIN(TestQuizMainWindow)
#include "test_quiz_main_window.moc"
