#include "Benchmarks.h"

#include "ClassColumns.h"
#include "ClassReading.h"
#include "ClassTableModel.h"
#include "ColumnModel.h"
#include "EventWait.h"
#include "MonotonicClock.h"
#include "PaintProbe.h"
#include "ParticipantProxy.h"
#include "Samples.h"
#include "TableRow.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

namespace {

constexpr int ClassSize = 10000;

// 100000 as "100,000", as the table writes its sizes.
std::string grouped(int number)
{
    std::string digits = std::to_string(number);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(std::size_t(at), ",");
    return digits;
}

QString fileName(int i)
{
    return QStringLiteral("gruppe-%1/teilnehmer-%2.dat").arg(i / 100).arg(i);
}

// The parts a pass over a class of generated answer files delivers, already read and scored.
std::vector<ClassBatch> scoredParts(int files)
{
    std::mt19937 random(11); // NOLINT(bugprone-random-generator-seed): the same class every run
    std::vector<ClassBatch> parts;
    for (int i = 0; i < files; ++i) {
        if (i % FilesPerBatch == 0)
            parts.emplace_back();
        TAnswerRecord record;
        for (std::size_t offset = 0; offset < TAnswerRecord::Size; ++offset)
            record.at(offset) = std::uint8_t(random() % 2);
        parts.back().results.push_back(scoreParticipant(fileName(i), record));
    }
    return parts;
}

// The table as the course window sets it up: sorted by file through its proxy, shown, and
// filled with every part but the last.
struct ShownTable {
    ClassTableModel model;
    ParticipantProxy proxy{&model};
    QTableView view;

    explicit ShownTable(const std::vector<ClassBatch> &parts)
    {
        view.setObjectName(QStringLiteral("CourseTableBench"));
        view.setModel(&proxy);
        view.setSortingEnabled(true);
        view.sortByColumn(0, Qt::AscendingOrder);
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.resize(1000, 640);
        view.show();
        EventWait::until([&] { return view.isVisible(); }, "the table window");
        for (std::size_t part = 0; part + 1 < parts.size(); ++part) {
            ClassBatch copy = parts[part];
            model.applyBatch(std::move(copy));
        }
        model.catchUpNow();
        EventWait::settle(50);
    }
};

// Where the removed rows stand: which files go, and the column the view is sorted by.
struct RemovalCase {
    std::string name;
    std::function<bool(int)> removed;
    int sortColumn = ClassTableModel::FileColumn;
};

// The window's thread while a tenth of a large class's rows go in one part, as when files or folders
// are removed: its work (processor time, so other load on the machine does not count) in the
// longest stretch it is busy at once (the part's arrival, then each turn of the event loop,
// painting included), and its work until the last row is gone.
struct RemovalTimes {
    Samples longest;
    Samples total;
};

void timeRemoval(ClassTableModel &model, const ClassBatch &removal, int rowsLeft, RemovalTimes &times)
{
    ClassBatch copy = removal;
    std::int64_t longest = workNs([&] { model.applyBatch(std::move(copy)); });
    std::int64_t total = longest;
    while (model.isCatchingUp()) {
        const std::int64_t turn = workNs([] { QCoreApplication::processEvents(); });
        longest = std::max(longest, turn);
        total += turn;
    }
    if (model.rowCount() != rowsLeft)
        qFatal("the rows were not removed");
    times.longest.add(longest);
    times.total.add(total);
}

void removalBenchmark(int runs, const std::vector<ClassBatch> &parts, const RemovalCase &removalCase)
{
    int rows = 0;
    for (const ClassBatch &part : parts)
        rows += int(part.results.size());
    ClassBatch removal;
    for (int i = 0; i < rows; ++i)
        if (removalCase.removed(i))
            removal.removed.append(fileName(i));
    const int rowsLeft = rows - int(removal.removed.size());
    RemovalTimes alone;
    RemovalTimes shown;
    for (int run = 0; run < runs; ++run) {
        {
            ClassTableModel model;
            for (const ClassBatch &part : parts) {
                ClassBatch copy = part;
                model.applyBatch(std::move(copy));
            }
            model.catchUpNow();
            timeRemoval(model, removal, rowsLeft, alone);
        }
        ShownTable table(parts);
        table.view.sortByColumn(removalCase.sortColumn, Qt::AscendingOrder);
        ClassBatch last = parts.back();
        table.model.applyBatch(std::move(last));
        table.model.catchUpNow();
        EventWait::settle(20);
        timeRemoval(table.model, removal, rowsLeft, shown);
    }
    const std::string measure = "Course: remove " + grouped(int(removal.removed.size())) + " of " +
                                grouped(rows) + " rows, " + removalCase.name;
    TableRow::withinFrame(measure + ", the model alone: longest turn", alone.longest.medianMs()).print();
    TableRow::forInformation("— until the last row is gone", alone.total.medianMs(), "total").print();
    TableRow::withinFrame(measure + ", through the window's sorting proxy and view: longest turn",
                          shown.longest.medianMs())
        .print();
    TableRow::forInformation("— until the last row is gone", shown.total.medianMs(), "total").print();
}

} // namespace

void runCourseTableBenchmarks(int runs, int largeClass)
{
    const std::vector<ClassBatch> parts = scoredParts(ClassSize);
    const Samples lastPart = Samples::collect(runs, [&] {
        ShownTable table(parts);
        QTableView &view = table.view;
        ClassTableModel &model = table.model;

        // From the last part's arrival until the table showing it has been painted.
        std::int64_t painted = 0;
        PaintProbe probe([&view](QWidget *window) { return window == &view; },
                         [&](QWidget *) { painted = monotonicNs(); });
        ClassBatch last = parts.back();
        const std::int64_t start = monotonicNs();
        model.applyBatch(std::move(last));
        EventWait::until([&] { return painted != 0; }, "the table's painting");
        return painted - start;
    });
    TableRow::withinFrame("Course: the last part of 10,000 files arrives until the table shows it",
                          lastPart.medianMs())
        .print();

    // Filling 100,000 rows takes seconds a run, so fewer runs.
    const int removalRuns = std::max(1, runs / 4);
    const std::vector<ClassBatch> largeParts = scoredParts(largeClass);
    const int overall = int(ClassColumns::participants().size()) - 1;
    const int tenth = largeClass / 10;
    for (const RemovalCase &removalCase : std::vector<RemovalCase>{
             {"one run of rows (sorted by file)", [tenth](int i) { return i < tenth; }},
             {"every tenth folder of 100 (" + grouped(largeClass / 1000) + " runs, sorted by file)",
              [](int i) { return (i / 100) % 10 == 0; }},
             {"every tenth file (" + grouped(tenth) + " runs, sorted by the overall percent)",
              [](int i) { return i % 10 == 0; }, overall}})
        removalBenchmark(removalRuns, largeParts, removalCase);
}
