#include "GuiTestSetup.h"
#include "LayoutCheck.h"
#include "ProgramWindows.h"
#include "QuestionCatalogue.h"
#include "WindowGeometry.h"

#include <QScreen>
#include <QTest>

#include <memory>

// Every window of the three programs on the screen the environment gives: the designed size
// where the available area holds it with a frame, else as large as the area, with its
// content scrolling; the frame never outside the area, every control reachable and in
// view once it has the focus, and the content laid out as designed.
class TestScreenFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { GuiTestSetup::configure(); }

    void window_data()
    {
        QTest::addColumn<ProgramWindows::Maker>("make");
        QTest::addColumn<QSize>("designed"); // client size
        for (const ProgramWindows::Window &window : ProgramWindows::all())
            QTest::newRow(qPrintable(window.name)) << window.make << window.designed;
    }

    void window()
    {
        QFETCH(ProgramWindows::Maker, make);
        QFETCH(QSize, designed);
        ProgramWindows::Programs programs;
        for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
            programs.evaluation.record.setCompleted(chapter, true); // every menu button can take the focus

        const std::unique_ptr<QWidget> window = make(programs);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        // Once the window system has told the frame, the window is fitted with it.
        const QRect available = window->screen()->availableGeometry();
        const QSize frame = window->frameGeometry().size() - window->size();
        QTRY_COMPARE(window->size(), WindowGeometry::fittedClientSize(designed, frame, available));

        QStringList faults = LayoutCheck::screenFaults(window.get());
        QWidget *content = LayoutCheck::contentOf(window.get());
        faults += LayoutCheck::faults(content, LayoutCheck::controlsOf(content));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(TestScreenFit)
#include "test_screen_fit.moc"
