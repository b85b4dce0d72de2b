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

#include <random>

namespace {

constexpr int ClassSize = 10000;

// The parts a pass over a class of generated answer files delivers, already read and scored.
std::vector<ClassBatch> scoredParts()
{
    std::mt19937 random(11);
    std::vector<ClassBatch> parts;
    for (int i = 0; i < ClassSize; ++i) {
        if (i % FilesPerBatch == 0)
            parts.emplace_back();
        TAnswerRecord record;
        for (std::size_t offset = 0; offset < TAnswerRecord::Size; ++offset)
            record.at(offset) = std::uint8_t(random() % 2);
        const QString file = QStringLiteral("gruppe-%1/teilnehmer-%2.dat").arg(i / 100).arg(i);
        parts.back().results.push_back(scoreParticipant(file, record));
    }
    return parts;
}

} // namespace

void runCourseTableBenchmarks(int runs)
{
    const std::vector<ClassBatch> parts = scoredParts();
    const Samples lastPart = Samples::collect(runs, [&] {
        // The table as the course window sets it up: sorted by file through its proxy.
        ClassTableModel model;
        ColumnSortProxy proxy(&model);
        QTableView view;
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
}
