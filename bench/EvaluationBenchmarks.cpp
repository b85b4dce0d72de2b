/*
 * Times the evaluation's windows from the click that opens them until they are painted. One result
 * window stays open throughout: the menu is opened from it for its own row, and once more per
 * chapter so that the review windows can be timed from the menu's buttons. Dialog answers are
 * queued before the step that asks for them.
 */
#include "Benchmarks.h"

#include "BenchFixture.h"
#include "Dialogs.h"
#include "EvaluationState.h"
#include "EventWait.h"
#include "FindChild.h"
#include "FloorTiming.h"
#include "ModalTiming.h"
#include "QuestionCatalogue.h"
#include "Samples.h"
#include "TableRow.h"
#include "Tquorvelauswfrm.h"

#include <QDialog>
#include <QPushButton>

namespace {

const QString MenuName = QStringLiteral("quorvelauswmenufrm");

// "&Einzelauswertung": announces the detail report, creates it, then shows the menu.
std::int64_t openMenu(QPushButton *detail, const ModalTiming::AfterPaint &inMenu = {})
{
    // Has to be queued before the click, which brings up the announcement ahead of the menu.
    DialogScript::acknowledgeNext();
    return ModalTiming::untilPainted(detail, MenuName, inMenu);
}

// A review window ticks, judges and reports its chapter as it is shown, before its first
// painting, so it is done once it has been painted.
FloorTiming::Pair reviewSamples(QPushButton *detail, int chapter, int runs)
{
    // Filled by the callback while the menu is open; rejecting the menu there closes it once the
    // chapter's runs are done.
    FloorTiming::Pair samples;
    openMenu(detail, [&](QDialog *menu) {
        auto *button = requireChild<QPushButton>(menu, QStringLiteral("button%1").arg(chapter));
        samples = FloorTiming::collect(button, QStringLiteral("quorvel%1auswfrm").arg(chapter), runs);
        menu->reject();
    });
    return samples;
}

} // namespace

void runEvaluationBenchmarks(const BenchFixture &fixture, int runs)
{
    EvaluationState state;
    Tquorvelauswfrm window(state);
    DialogScript::chooseNextFile(fixture.answerFile());
    DialogScript::answerNext(Dialogs::Answer::No); // no picture when it closes
    window.show();
    window.activateWindow();
    // An empty script means the queued answers have been used, so no start question is left to
    // disturb the timing.
    EventWait::until(&DialogScript::isEmpty, "the evaluation's start questions");
    EventWait::settle(100);

    auto *detail = requireChild<QPushButton>(&window, QStringLiteral("detail"));
    const Samples menu = Samples::collect(runs, [&] { return openMenu(detail); });
    TableRow::withinFrame("Evaluation: open the review menu („Einzelauswertung“) until painted",
                          menu.medianMs())
        .print();

    for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter) {
        FloorTiming::printRows("Evaluation: open review " + std::to_string(chapter) + " (" +
                                   std::to_string(QuestionCatalogue::optionCount(chapter)) +
                                   " tick boxes) until painted and judged",
                               reviewSamples(detail, chapter, runs));
    }

    runSnapshotBenchmarks(&window, fixture, runs);
}
