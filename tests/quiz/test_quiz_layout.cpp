/*
 * Shows each chapter window and the main window and has LayoutCheck list the faults in how their
 * controls are placed; an empty list passes. Both kinds of window go through checkLayout(). The
 * font test belongs here because text widths, and so the fit, depend on which fonts are really
 * used.
 */
#include "ChapterLayout.h"
#include "ChapterQuestionnaire.h"
#include "Fonts.h"
#include "GuiTestSetup.h"
#include "LayoutCheck.h"
#include "QuestionCatalogue.h"
#include "QuizState.h"
#include "Tquorvelfrm.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

class TestQuizLayout : public QObject
{
    Q_OBJECT

    QuizState m_state;

    // A failed check leaves only this function; the calling test goes on, with the failure
    // recorded.
    static void checkLayout(QWidget *window)
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QWidget *content = LayoutCheck::contentOf(window);
        const QList<QWidget *> controls = LayoutCheck::controlsOf(content);
        // An empty or nearly empty list could have no faults to report, so this makes sure there
        // was something to check.
        QVERIFY(controls.size() > 5);
        const QStringList faults = LayoutCheck::faults(content, controls);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

private Q_SLOTS:
    void initTestCase() { GuiTestSetup::configure(); }

    void theInstalledFontsAreUsed()
    {
        // QFontInfo names the font actually chosen, whereas QFont::family() would only repeat the
        // name asked for.
        QLabel label;
        label.setFont(QFont(QStringLiteral("MS Sans Serif")));
        QCOMPARE(QFontInfo(label.font()).family(), QStringLiteral("Liberation Sans"));
        label.setFont(QFont(QStringLiteral("Arial")));
        QCOMPARE(QFontInfo(label.font()).family(), QStringLiteral("Liberation Sans"));
    }

    void chapterWindow_data()
    {
        QTest::addColumn<int>("chapter");
        for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
            QTest::addRow("chapter %d", chapter) << chapter;
    }
    void chapterWindow()
    {
        QFETCH(int, chapter);
        ChapterQuestionnaire window(chapter, m_state);
        checkLayout(&window);
        // One caption per question, one box per option and four more controls in every chapter.
        // Ten questions with four options each would give 10 + 40 + 4 = 54.
        QCOMPARE(LayoutCheck::controlsOf(LayoutCheck::contentOf(&window)).size(),
                 QuestionCatalogue::questionCount(chapter) + QuestionCatalogue::optionCount(chapter) + 4);

        // The boxes take the option font, the buttons keep the window font.
        for (const QCheckBox *box : window.findChildren<QCheckBox *>())
            QCOMPARE(box->font(), Fonts::optionFont());
        for (const QPushButton *button : window.findChildren<QPushButton *>())
            QCOMPARE(button->font(), Fonts::windowFont());
    }

    // With every chapter ticked, so the tick pictures are part of the fit.
    void mainWindow()
    {
        // Nothing resets m_state between functions here, so these flags stay set for any test
        // placed after this one.
        for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
            m_state.record.setCompleted(chapter, true);
        auto window = std::make_unique<Tquorvelfrm>(m_state);
        window->RefreshChapterButtons();
        // Has to come before checkLayout(), since showing the window is what leads to its first
        // activation.
        m_state.FirstActivation = false; // the start question is not part of the look
        checkLayout(window.get());
        // Hiding sends no close event, so the question asked on closing does not come up.
        window->hide();
    }
};

QTEST_MAIN(TestQuizLayout)
#include "test_quiz_layout.moc"
