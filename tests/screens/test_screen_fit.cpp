#include "ChapterLayout.h"
#include "ChapterQuestionnaire.h"
#include "ChapterReview.h"
#include "CourseWindow.h"
#include "EvaluationState.h"
#include "GuiTestSetup.h"
#include "LayoutCheck.h"
#include "QuestionCatalogue.h"
#include "QuizState.h"
#include "ReviewLayout.h"
#include "Tquorvelauswfrm.h"
#include "Tquorvelauswmenufrm.h"
#include "Tquorvelfrm.h"
#include "WindowGeometry.h"

#include <QScreen>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

struct Programs {
    QuizState quiz;
    EvaluationState evaluation;
};

using WindowMaker = std::function<std::unique_ptr<QWidget>(Programs &)>;

template <typename Window, typename... Arguments> WindowMaker maker(Arguments... arguments)
{
    return [arguments...](Programs &programs) -> std::unique_ptr<QWidget> {
        if constexpr (std::is_same_v<Window, Tquorvelfrm>) {
            auto window = std::make_unique<Tquorvelfrm>(programs.quiz);
            programs.quiz.FirstActivation = false; // no start question
            return window;
        } else if constexpr (std::is_same_v<Window, ChapterQuestionnaire>) {
            return std::make_unique<ChapterQuestionnaire>(arguments..., programs.quiz, nullptr);
        } else if constexpr (std::is_same_v<Window, Tquorvelauswfrm>) {
            auto window = std::make_unique<Tquorvelauswfrm>(programs.evaluation);
            programs.evaluation.FirstActivation = false; // no open dialog
            return window;
        } else if constexpr (std::is_same_v<Window, ChapterReview>) {
            return std::make_unique<ChapterReview>(
                arguments..., programs.evaluation.record, [](const QString &) { return 0; }, nullptr);
        } else if constexpr (std::is_same_v<Window, CourseWindow>) {
            return std::make_unique<CourseWindow>();
        } else {
            return std::make_unique<Window>(programs.evaluation, nullptr);
        }
    };
}

} // namespace

Q_DECLARE_METATYPE(WindowMaker)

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
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<QSize>("designed"); // client size
        QTest::newRow("quiz main window")
            << maker<Tquorvelfrm>() << WindowGeometry::clientSizeForOuter({776, 448});
        for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
            QTest::addRow("chapter %d", chapter)
                << maker<ChapterQuestionnaire>(chapter) << ChapterLayout::forChapter(chapter).clientSize;
        QTest::newRow("evaluation main window")
            << maker<Tquorvelauswfrm>() << WindowGeometry::clientSizeForOuter({808, 619});
        QTest::newRow("review menu") << maker<Tquorvelauswmenufrm>()
                                     << WindowGeometry::clientSizeForOuter({474, 347});
        for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
            QTest::addRow("review of chapter %d", chapter)
                << maker<ChapterReview>(chapter) << ReviewLayout(chapter).clientSize();
        QTest::newRow("course overview")
            << maker<CourseWindow>() << WindowGeometry::clientSizeForOuter({1040, 720});
    }

    void window()
    {
        QFETCH(WindowMaker, make);
        QFETCH(QSize, designed);
        Programs programs;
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
