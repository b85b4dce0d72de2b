#include "EvaluationState.h"
#include "GuiTestSetup.h"
#include "LayoutCheck.h"
#include "Pictures.h"
#include "QuestionCatalogue.h"
#include "Tquorvelauswfrm.h"
#include "Tquorvelauswmenufrm.h"

#include <QPushButton>
#include <QTest>

// The evaluation's result window and review menu at their designed sizes: every control
// inside the window and beside every other, every text fitting its control, every
// picture sharp. Runs at whatever QT_SCALE_FACTOR the environment sets.
class TestEvaluationLayout : public QObject
{
    Q_OBJECT

    static void checkLayout(QWidget *window, int expectedControls)
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QList<QWidget *> controls = LayoutCheck::controlsOf(window);
        QCOMPARE(controls.size(), expectedControls);
        const QStringList faults = LayoutCheck::faults(window, controls);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

private Q_SLOTS:
    void initTestCase() { GuiTestSetup::configure(); }

    void resultWindow()
    {
        EvaluationState state;
        Tquorvelauswfrm window(state);
        state.FirstActivation = false; // the open dialog is not part of the look
        checkLayout(&window, 4);       // two buttons, the chart and the footer; the snapshot label is hidden
    }

    // With the tick of a reviewed chapter on every chapter button, so it is part of the fit.
    void reviewMenu()
    {
        EvaluationState state;
        for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
            state.record.setCompleted(chapter, true);
        Tquorvelauswmenufrm menu(state, nullptr);
        for (QPushButton *button : menu.findChildren<QPushButton *>())
            if (button->objectName().startsWith(u"button"))
                button->setIcon(Pictures::okIcon());
        checkLayout(&menu, 9); // six chapter buttons, the learning report, the close button and the logo
    }
};

QTEST_MAIN(TestEvaluationLayout)
#include "test_evaluation_layout.moc"
