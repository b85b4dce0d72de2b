#include "Benchmarks.h"

#include "ChapterLayout.h"
#include "MonotonicClock.h"
#include "Samples.h"
#include "TableRow.h"

#include <cstring>

#include <sys/mman.h>

namespace {

// Every new window draws into fresh memory of its own size (its backing store), and the
// first write to each page of it is a page fault. What that costs depends on the machine,
// not on the program, so it is measured apart as the part of opening a window that no
// window code can avoid.
std::int64_t firstWriteNs(std::size_t bytes)
{
    void *memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        qFatal("no memory for the window buffer");
    const std::int64_t duration = timedNs([&] { std::memset(memory, 0xff, bytes); });
    munmap(memory, bytes);
    return duration;
}

} // namespace

void runMachineBenchmarks(int runs)
{
    const QSize window = ChapterLayout::forChapter(2).clientSize;
    const std::size_t bytes = std::size_t(window.width()) * std::size_t(window.height()) * 4;
    const Samples samples = Samples::collect(runs, [&] { return firstWriteNs(bytes); });
    TableRow::forInformation("Machine: first write to a fresh buffer the size of chapter 2's window (" +
                                 std::to_string(window.width()) + " × " + std::to_string(window.height()) +
                                 ", 32 bits a pixel)",
                             samples.medianMs(), "paid by every new window")
        .print();
}
