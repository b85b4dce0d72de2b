// Measures the participant's actions in both programs, in one process: each window
// opened from the real button until it is painted, the file work, and the snapshot.
// Prints rows of the benchmark table; scripts/bench.sh prints its header.

#include "ApplicationSetup.h"
#include "BenchFixture.h"
#include "Benchmarks.h"
#include "Branding.h"
#include "Dialogs.h"
#include "NumberArguments.h"

#include <QApplication>
#include <QStringList>

#include <algorithm>

namespace {

// A run of the course window reads a large class several times over: fewer runs.
int windowRuns(int runs)
{
    return std::max(1, runs / 7);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(Branding::applicationTitle());
    ApplicationSetup::configure(app);
    // The benchmarks open and close many windows; closing one must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // Every dialog is answered by the benchmark; one it did not expect ends the run.
    DialogScript::setStrict(true);

    int runs = 21;
    int largeClass = 100000;
    const QStringList arguments = QApplication::arguments();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--runs"));
        at >= 0 && at + 1 < arguments.size())
        runs = countArgument(qPrintable(arguments.at(at + 1)));
    // --smoke: one run of everything with a tenth of the large class, to see that every
    // benchmark still runs (the test run does this, also under the sanitizers).
    if (arguments.contains(QStringLiteral("--smoke"))) {
        runs = 1;
        largeClass = 10000;
    }

    // --course: only the course table's rows, for work on the course overview.
    if (arguments.contains(QStringLiteral("--course"))) {
        runCourseTableBenchmarks(runs, largeClass);
        runCourseWindowBenchmarks(windowRuns(runs), largeClass);
        return 0;
    }
    // --course-window: only the course window's rows.
    if (arguments.contains(QStringLiteral("--course-window"))) {
        runCourseWindowBenchmarks(windowRuns(runs), largeClass);
        return 0;
    }
    const BenchFixture fixture;
    runMachineBenchmarks(runs);
    runQuizBenchmarks(fixture, runs);
    runFileBenchmarks(fixture, runs);
    runEvaluationBenchmarks(fixture, runs);
    runCourseTableBenchmarks(runs, largeClass);
    runCourseWindowBenchmarks(windowRuns(runs), largeClass);
    return 0;
}
