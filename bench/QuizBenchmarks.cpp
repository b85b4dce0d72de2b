#include "Benchmarks.h"

#include "BenchFixture.h"
#include "Dialogs.h"
#include "EventWait.h"
#include "FindChild.h"
#include "FloorTiming.h"
#include "ModalTiming.h"
#include "MonotonicClock.h"
#include "QuestionCatalogue.h"
#include "QuizState.h"
#include "Samples.h"
#include "TableRow.h"
#include "Tquorvelfrm.h"

#include <QDialog>
#include <QPushButton>

namespace {

QString chapterWindowName(int chapter)
{
    return QStringLiteral("quorvel%1frm").arg(chapter);
}

std::string chapterMeasure(int chapter, const char *what)
{
    return "Quiz: " + std::string(what) + " chapter " + std::to_string(chapter) + " (" +
           std::to_string(QuestionCatalogue::optionCount(chapter)) + " tick boxes)";
}

// From the click on the chapter's confirm button until the record holds the ticks, the
// window has closed and the main window's buttons show the completed chapter.
std::int64_t confirmOnce(QPushButton *chapterButton, int chapter)
{
    std::int64_t start = 0;
    std::int64_t end = 0;
    // Connected after the main window's own handler, so it runs once that has returned.
    const auto handled =
        QObject::connect(chapterButton, &QPushButton::clicked, [&end] { end = monotonicNs(); });
    ModalTiming::untilPainted(chapterButton, chapterWindowName(chapter), [&start](QDialog *window) {
        auto *confirm = requireChild<QPushButton>(window, QStringLiteral("BitBtn1"));
        start = monotonicNs();
        confirm->click();
    });
    QObject::disconnect(handled);
    return end - start;
}

} // namespace

void runQuizBenchmarks(const BenchFixture &fixture, int runs)
{
    QuizState state;
    Tquorvelfrm window(state);
    // Goes on with the fixture's answer file, so every chapter opens with its ticks set.
    DialogScript::answerNext(Dialogs::Answer::No);
    DialogScript::chooseNextFile(fixture.answerFile());
    window.show();
    window.activateWindow();
    EventWait::until(&DialogScript::isEmpty, "the quiz's start question");
    EventWait::settle(100);

    for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter) {
        auto *button = requireChild<QPushButton>(&window, QStringLiteral("button%1").arg(chapter));
        FloorTiming::printRows(chapterMeasure(chapter, "open") + " until painted",
                               FloorTiming::collect(button, chapterWindowName(chapter), runs));
    }

    constexpr int Largest = 2;
    auto *button = requireChild<QPushButton>(&window, QStringLiteral("button%1").arg(Largest));
    const Samples samples = Samples::collect(runs, [&] { return confirmOnce(button, Largest); });
    TableRow::withinFrame(chapterMeasure(Largest, "confirm") + " until closed and ticked", samples.medianMs())
        .print();
}
