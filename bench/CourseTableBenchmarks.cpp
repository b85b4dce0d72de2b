#include "Benchmarks.h"

#include "ClassReading.h"
#include "ClassTableModel.h"
#include "ColumnModel.h"
#include "EventWait.h"
#include "MonotonicClock.h"
#include "PaintProbe.h"
#include "Samples.h"
#include "TableRow.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <random>

namespace {

constexpr int ClassSize = 10000;
constexpr int LargeClassSize = 100000;

QString fileName(int i)
{
    return QStringLiteral("gruppe-%1/teilnehmer-%2.dat").arg(i / 100).arg(i);
}

// The parts a pass over a class of generated answer files delivers, already read and scored.
std::vector<ClassBatch> scoredParts(int files)
{
    std::mt19937 random(11);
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

// The table as the course window sets it up: sorted by file through a proxy, shown, and
// filled with every part but the last.
struct ShownTable {
    ClassTableModel model;
    ColumnSortProxy proxy{&model};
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
        EventWait::settle(50);
    }
};

// 10,000 of 100,000 rows go in one part, as when files or folders are removed: the work on
// the window's thread from the part's arrival until the model and the sorted view behind
// it are up to date.
void removalBenchmark(int runs, const std::vector<ClassBatch> &parts, const std::string &measure,
                      const std::function<bool(int)> &removed)
{
    ClassBatch removal;
    for (int i = 0; i < LargeClassSize; ++i)
        if (removed(i))
            removal.removed.append(fileName(i));
    Samples samples;
    for (int run = 0; run < runs; ++run) {
        ShownTable table(parts);
        ClassBatch last = parts.back();
        table.model.applyBatch(std::move(last));
        EventWait::settle(20);
        ClassBatch copy = removal;
        samples.add(timedNs([&] { table.model.applyBatch(std::move(copy)); }));
        if (table.model.rowCount() != LargeClassSize - int(removal.removed.size()))
            qFatal("the rows were not removed");
    }
    TableRow::withinFrame(measure, samples.medianMs()).print();
}

} // namespace

void runCourseTableBenchmarks(int runs)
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
    const std::vector<ClassBatch> largeParts = scoredParts(LargeClassSize);
    removalBenchmark(removalRuns, largeParts,
                     "Course: remove 10,000 of 100,000 rows, one folder of them (one run of rows)",
                     [](int i) { return i < 10000; });
    removalBenchmark(removalRuns, largeParts,
                     "Course: remove 10,000 of 100,000 rows, every tenth folder of 100 (100 runs)",
                     [](int i) { return (i / 100) % 10 == 0; });
}
