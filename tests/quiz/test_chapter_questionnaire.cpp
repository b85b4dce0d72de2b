/*
 * Drives one ChapterQuestionnaire at a time by mouse and keyboard and checks what it leaves in the
 * QuizState it was given. Each test prepares the shared m_state, lets open() show a window on it,
 * closes that window in some way and then reads m_state back. The state outlives the window, so
 * opening the same chapter again shows which ticks were really stored. Boxes and buttons are found
 * by object name, which ties the tests to those names.
 */
#include "ChapterLayout.h"
#include "ChapterQuestionnaire.h"
#include "EnterTicksStyle.h"
#include "GuiTestSetup.h"
#include "QuestionCatalogue.h"
#include "QuizState.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// Every byte non-zero and different from its neighbours, so a stray write shows.
TAnswerRecord patternedRecord()
{
    TAnswerRecord record;
    // The values run from 2 to 251 and then start over, as offset 249 gives 251 and offset 250
    // gives 2. None is 0 or 1, so either value found later was written by the window.
    for (std::size_t offset = 0; offset < TAnswerRecord::Size; ++offset)
        record.at(offset) = std::uint8_t(offset % 250 + 2);
    return record;
}

// Options count from 1 through the whole chapter, not per question. A number past the chapter's
// optionCount() finds nothing and gives null, so callers stay within that range.
QCheckBox *box(QWidget *window, int option)
{
    return window->findChild<QCheckBox *>(QStringLiteral("CheckBox%1").arg(option));
}

std::size_t slot(int chapter, int option)
{
    // The cast turns the catalogue's number into the offset type that the record's at() and
    // setTicked() are used with.
    return std::size_t(QuestionCatalogue::optionSlot(chapter, option));
}

// An uneven mix of ticks that differs from question to question.
bool ticked(int option)
{
    // Gives 1, 3, 6, 8, 9, 12 and so on: boxes 1 and 3 of the first four, 2 and 4 of the next
    // four, 1 and 4 of the third.
    return option % 3 == 0 || option % 7 == 1;
}

} // namespace

class TestChapterQuestionnaire : public QObject
{
    Q_OBJECT

    QuizState m_state;

    std::unique_ptr<ChapterQuestionnaire> open(int chapter)
    {
        auto window = std::make_unique<ChapterQuestionnaire>(chapter, m_state);
        window->show();
        // On failure QVERIFY returns without a value, which would not compile in a function that
        // returns a window. The lambda takes that return, so the failure is recorded and the
        // window is still handed back.
        [&] { QVERIFY(QTest::qWaitForWindowActive(window.get())); }();
        return window;
    }

    void addChapterRows()
    {
        QTest::addColumn<int>("chapter");
        for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
            QTest::addRow("chapter %d", chapter) << chapter;
    }

private Q_SLOTS:
    void initTestCase() { GuiTestSetup::configure(); }

    // Qt Test calls this before each data row as well as each function, so no chapter starts with
    // the ticks of the row before.
    void init() { m_state = QuizState(); }

    void confirmRewritesTheChapterAndNothingElse_data() { addChapterRows(); }
    // Starts with every slot non-zero, unticks all boxes and confirms, so each slot of the chapter
    // has to change to 0 while the rest of the record has to stay as it was.
    void confirmRewritesTheChapterAndNothingElse()
    {
        QFETCH(int, chapter);
        m_state.record = patternedRecord();
        // Copied before the window opens, because confirming changes m_state.record itself.
        const TAnswerRecord before = m_state.record;
        auto window = open(chapter);

        QCOMPARE(window->windowTitle(), QuestionCatalogue::windowCaption(chapter));
        QCOMPARE(QApplication::focusWidget(), box(window.get(), 1));
        const int options = QuestionCatalogue::optionCount(chapter);
        for (int option = 1; option <= options; ++option) {
            QVERIFY2(box(window.get(), option)->isChecked(), "any non-zero slot shows as ticked");
            box(window.get(), option)->setChecked(false);
        }
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);

        QVERIFY(!window->isVisible());
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QVERIFY(m_state.record.isCompleted(chapter));
        // The pattern had already put a non-zero value here, so isCompleted() alone would not
        // prove a write. The pattern never contains 1, so this does.
        QCOMPARE(m_state.record.completionFlags[std::size_t(chapter - 1)], 1);
        QVERIFY(!m_state.NewCheck);
        for (std::size_t offset = 0; offset < TAnswerRecord::Size; ++offset) {
            // The chapter's slots form one unbroken range with both ends included. The completion
            // flag lies outside it, one byte per chapter counted from chapter 1, and was compared
            // above, so the loop passes over it.
            const bool ownSlot = offset >= slot(chapter, 1) && offset <= slot(chapter, options);
            const bool ownFlag = offset == TAnswerRecord::FirstCompletionFlag + std::size_t(chapter - 1);
            if (!ownSlot && !ownFlag)
                QCOMPARE(m_state.record.at(offset), before.at(offset));
            else if (ownSlot)
                QCOMPARE(m_state.record.at(offset), 0);
        }
    }

    // Ticks with Space and walks with Enter through every box, then confirms with Enter; the
    // same under a style whose tick boxes tick on Enter, as under GNOME's platform theme.
    void keyboardRoundTrip_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<bool>("enterTicks");
        for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
            QTest::addRow("chapter %d", chapter) << chapter << false;
        for (const int chapter : {1, 6})
            QTest::addRow("chapter %d, Enter ticks boxes", chapter) << chapter << true;
    }

    void keyboardRoundTrip()
    {
        QFETCH(int, chapter);
        QFETCH(bool, enterTicks);
        // Filled only in the rows that ask for the style, and destroyed when the function ends,
        // also when a check returns early. Being declared before the window, it outlives it.
        std::optional<EnterTicksStyleInUse> style;
        if (enterTicks) {
            style.emplace();
            // A bare box proves that Enter really ticks under this style. Without this the row
            // would pass even if the style had no effect.
            QCheckBox plain;
            plain.ensurePolished();
            QTest::keyClick(&plain, Qt::Key_Return);
            QVERIFY(plain.isChecked()); // the style does what the theme does
        }
        // Set beforehand so that the check after confirming shows the window cleared it.
        m_state.NewCheck = true;
        auto window = open(chapter);
        const int options = QuestionCatalogue::optionCount(chapter);
        // On each pass the focus must already be on the box of that number, so the Enter of one
        // pass is tested by the first check of the next. The Enter on the last box leads to the
        // confirm button.
        for (int option = 1; option <= options; ++option) {
            QCOMPARE(QApplication::focusWidget(), box(window.get(), option));
            if (ticked(option))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // Compared after Enter, so a box that Enter toggled as well as left would fail here.
            QCOMPARE(box(window.get(), option)->isChecked(), ticked(option));
        }
        auto *confirm = window->findChild<QPushButton *>(QStringLiteral("BitBtn1"));
        QCOMPARE(QApplication::focusWidget(), confirm);
        QTest::keyClick(confirm, Qt::Key_Return);
        QVERIFY(!window->isVisible());
        QVERIFY(m_state.record.isCompleted(chapter));
        QVERIFY(!m_state.NewCheck);
        for (int option = 1; option <= options; ++option)
            QCOMPARE(m_state.record.at(slot(chapter, option)), ticked(option) ? 1 : 0);

        // The new window is created before the assignment destroys the old one, and it takes its
        // ticks from the record alone.
        window = open(chapter);
        for (int option = 1; option <= options; ++option)
            QCOMPARE(box(window.get(), option)->isChecked(), ticked(option));
    }

    void anyOtherCloseClearsTheFlagAndKeepsTheSlots_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Abbrechen") << "BitBtn2";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("close button") << "close";
    }
    // Only the flag of the chapter that was open may change. Chapter 3 is marked completed as
    // well, to show that its flag stays.
    void anyOtherCloseClearsTheFlagAndKeepsTheSlots()
    {
        QFETCH(QString, how);
        const int chapter = 2;
        for (int option = 1; option <= QuestionCatalogue::optionCount(chapter); ++option)
            m_state.record.setTicked(slot(chapter, option), ticked(option));
        m_state.record.setCompleted(chapter, true);
        m_state.record.setCompleted(3, true);
        // Built from a copy with just the one flag cleared, so the comparison at the end covers
        // every other byte, slots included.
        TAnswerRecord expected = m_state.record;
        expected.setCompleted(chapter, false);

        auto window = open(chapter);
        // Changes one box each way: option 1 was ticked and loses its tick, option 2 was not and
        // gains one. Neither change may reach the record.
        QTest::keyClick(box(window.get(), 1), Qt::Key_Space);
        box(window.get(), 2)->setChecked(!box(window.get(), 2)->isChecked());
        if (how == "BitBtn2")
            QTest::mouseClick(window->findChild<QPushButton *>(how), Qt::LeftButton);
        else if (how == "Escape")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            window->close();

        QVERIFY(!window->isVisible());
        QVERIFY(m_state.record == expected);

        // Shows the stored ticks again, not the two changed before the window was closed.
        window = open(chapter);
        for (int option = 1; option <= QuestionCatalogue::optionCount(chapter); ++option)
            QCOMPARE(box(window.get(), option)->isChecked(), ticked(option));
    }

    void scrollingKeepsTheFocusedControlInView_data()
    {
        QTest::addColumn<int>("chapter");
        for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
            if (ChapterLayout::forChapter(chapter).scrolls())
                QTest::addRow("chapter %d", chapter) << chapter;
    }
    // The window opens at the top of its content. A focused box brings its whole question
    // into view, caption and four boxes, where that fits; any other control itself.
    void scrollingKeepsTheFocusedControlInView()
    {
        QFETCH(int, chapter);
        auto window = open(chapter);
        auto *area = window->findChild<QScrollArea *>();
        QVERIFY(area);
        QWidget *view = area->viewport();
        // Gives the control's rectangle in viewport coordinates, so a control scrolled out of
        // sight lies partly or wholly outside view->rect().
        const auto placeInView = [view](const QWidget *control) {
            return QRect(control->mapTo(view, QPoint(0, 0)), control->size());
        };
        const auto caption = [&window](int question) {
            return window->findChild<QLabel *>(QStringLiteral("Label%1").arg(question));
        };
        const auto shownPart = [&](QWidget *focused) {
            // Cuts off the eight letters of "CheckBox", so "CheckBox12" gives 12. Other controls
            // give 0, which is no option number.
            const int option = focused->objectName().startsWith(QStringLiteral("CheckBox"))
                                   ? focused->objectName().mid(8).toInt()
                                   : 0;
            if (option == 0)
                return placeInView(focused);
            const int question = QuestionCatalogue::optionQuestion(option);
            QRect block = placeInView(caption(question));
            // Each |= widens the rectangle until it encloses the caption and all boxes of the
            // question.
            for (int letter = 0; letter < QuestionCatalogue::OptionsPerQuestion; ++letter)
                block |= placeInView(box(window.get(), QuestionCatalogue::optionNumber(question, letter)));
            // A block higher than the viewport can never be shown whole, so then only the focused
            // box has to be visible.
            return block.height() <= view->height() ? block : placeInView(focused);
        };

        QCOMPARE(area->verticalScrollBar()->value(), 0);
        QCOMPARE(QApplication::focusWidget(), box(window.get(), 1));
        QVERIFY(view->rect().contains(placeInView(caption(1))));

        // One step for each box and two more for BitBtn1 and BitBtn2. The Backtab pass starts
        // where the Tab pass ended and takes as many steps.
        const int controls = QuestionCatalogue::optionCount(chapter) + 2;
        for (const auto key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            for (int step = 0; step < controls; ++step) {
                QTest::keyClick(QApplication::focusWidget(), key);
                QWidget *focused = QApplication::focusWidget();
                QVERIFY2(view->rect().contains(shownPart(focused)),
                         qPrintable(focused->objectName() + " is not shown with its question"));
            }
        }
        // Enter from the top moves down the same way as Tab.
        box(window.get(), 1)->setFocus();
        // One press fewer than there are boxes, so the focus ends on the last box and not on a
        // button. Key_Enter is the keypad key, while keyboardRoundTrip() uses Key_Return.
        for (int option = 1; option < QuestionCatalogue::optionCount(chapter); ++option)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QVERIFY(view->rect().contains(placeInView(QApplication::focusWidget())));
        QCOMPARE(QApplication::focusWidget()->objectName(),
                 QStringLiteral("CheckBox%1").arg(QuestionCatalogue::optionCount(chapter)));
    }
};

// The moc file has to be included below because the class with Q_OBJECT is defined in this source
// file and not in a header.
QTEST_MAIN(TestChapterQuestionnaire)
#include "test_chapter_questionnaire.moc"
