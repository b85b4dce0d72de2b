// The course overview at the scale of a training department: a class folder of generated
// answer files read and scored from a warm cache, against a bare loop that only opens, reads
// and closes the same files; the same on a simulated network share, where every open and
// status query waits 1 ms (a child process with the DelayedFiles library preloaded), against
// a bare reader with 16 requests in flight; and the peak memory a file costs once a hundred
// thousand are held; and the comparison of two readings of a class of 10,000 against reading
// both. Prints rows of the benchmark table; scripts/bench.sh prints its header.

#include "ClassComparison.h"
#include "ClassReading.h"
#include "GeneratedClass.h"
#include "ClassResults.h"
#include "MonotonicClock.h"
#include "NumberArguments.h"
#include "Samples.h"
#include "TableRow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int BareReadsInFlight = 16;
constexpr int ShareDelayUs = 1000;

// A reader that does the least a reader must, with 16 requests in flight: open, read 395
// bytes and close each file of a ready list.
void bareParallelReader(const std::vector<std::string> &paths)
{
    std::atomic<std::size_t> next = 0;
    const auto reader = [&] {
        char buffer[395];
        for (std::size_t i = next++; i < paths.size(); i = next++) {
            const int fd = ::open(paths[i].c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0 || ::read(fd, buffer, sizeof buffer) != ssize_t(sizeof buffer))
                qFatal("cannot read %s", paths[i].c_str());
            ::close(fd);
        }
    };
    std::vector<std::thread> readers;
    readers.reserve(BareReadsInFlight);
    for (int i = 0; i < BareReadsInFlight; ++i)
        readers.emplace_back(reader);
    for (std::thread &thread : readers)
        thread.join();
}

ClassResults readAndScore(const QString &folder)
{
    ClassResults results;
    if (!results.readFolder(folder))
        qFatal("cannot read %s", qPrintable(folder));
    return results;
}

// Peak resident memory, in KiB, of a child process that runs `work`.
long peakKiBOf(const std::function<void()> &work)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        qFatal("the measuring child failed");
    return usage.ru_maxrss;
}

TableRow absoluteLimitRow(double ms, double limitMs)
{
    return {"— the same against the absolute limit",
            formatMs(ms),
            "≤ " + formatMs(limitMs),
            ms <= limitMs ? "met" : "**missed**",
            {}};
}

// In the child with the delaying library preloaded: the classes below `share` on a share.
void runShareRows(int runs, const QString &share)
{
    struct Size {
        int files;
        const char *name;
        double limitMs;
    };
    for (const Size size : {Size{1000, "1,000", 300}, Size{10000, "10,000", 2000}}) {
        const QString folder = QStringLiteral("%1/%2").arg(share).arg(size.files);
        const std::vector<std::string> paths = GeneratedClass::paths(folder, size.files);
        const Samples bare =
            Samples::collect(runs, [&] { return timedNs([&] { bareParallelReader(paths); }); });
        const Samples course = Samples::collect(runs, [&] {
            return timedNs([&] {
                if (readAndScore(folder).results().size() != paths.size())
                    qFatal("not every file was scored");
            });
        });
        TableRow::againstBaseline(std::string("Course on a share (1 ms a request): find, read and score ") +
                                      size.name + " answer files",
                                  course.medianMs(), bare.medianMs(), 1.5,
                                  "bare reader, 16 requests in flight (open, read 395 bytes, close)")
            .print();
        absoluteLimitRow(course.medianMs(), size.limitMs).print();
        TableRow::forInformation(std::string("Bare reader on the share, 16 requests in flight: the same ") +
                                     size.name + " files",
                                 bare.medianMs(), "baseline")
            .print();
    }
}

// Runs this program again with the delaying library preloaded, for the share rows.
void runShareChild(const char *self, int runs, const QString &share)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        ::setenv("LD_PRELOAD", QUORVEL_DELAYED_FILES, 1);
        ::setenv("QUORVEL_DELAY_BELOW", QFile::encodeName(share).constData(), 1);
        ::setenv("QUORVEL_DELAY_US", std::to_string(ShareDelayUs).c_str(), 1);
        const std::string runsText = std::to_string(runs);
        const QByteArray shareBytes = QFile::encodeName(share);
        execl(self, self, "--share", shareBytes.constData(), "--runs", runsText.c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        qFatal("the share benchmark failed");
}

} // namespace

int main(int argc, char *argv[])
{
    int runs = 21;
    int largeClass = 100000;
    const char *share = nullptr;
    bool onlyShare = false;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--runs")
            runs = countArgument(argv[i + 1]);
        if (std::string(argv[i]) == "--large")
            largeClass = countArgument(argv[i + 1]);
        if (std::string(argv[i]) == "--share")
            share = argv[i + 1];
    }
    for (int i = 1; i < argc; ++i)
        onlyShare = onlyShare || std::string(argv[i]) == "--only-share";
    if (share) {
        runShareRows(runs, QFile::decodeName(share));
        return 0;
    }

    QTemporaryDir work;
    // A second of waiting a run on the share: fewer runs there.
    const QString shareFolder = work.filePath(QStringLiteral("share"));
    GeneratedClass::write(shareFolder + QStringLiteral("/1000"), 1000);
    GeneratedClass::write(shareFolder + QStringLiteral("/10000"), 10000);
    runShareChild(argv[0], std::max(3, runs / 4), shareFolder);
    if (onlyShare)
        return 0;

    const QString classFolder = work.filePath(QStringLiteral("kurs"));
    const std::vector<std::string> paths = GeneratedClass::write(classFolder, 10000);

    const Samples bare =
        Samples::collect(runs, [&] { return timedNs([&] { GeneratedClass::bareLoop(paths); }); });
    const Samples course = Samples::collect(runs, [&] {
        return timedNs([&] {
            if (readAndScore(classFolder).results().size() != paths.size())
                qFatal("not every file was scored");
        });
    });
    const std::string bareName = "bare loop (open, read 395 bytes, close)";
    TableRow::againstBaseline("Course: find, read and score 10,000 answer files (warm cache)",
                              course.medianMs(), bare.medianMs(), 1.5, bareName)
        .print();
    absoluteLimitRow(course.medianMs(), 500).print();
    TableRow::forInformation("Bare loop: open, read 395 bytes and close the same 10,000 files",
                             bare.medianMs(), "baseline")
        .print();

    // The comparison: both readings read and scored, every participant paired, every figure
    // worked out and the participants put in the table's order, against reading both alone.
    const QString laterFolder = work.filePath(QStringLiteral("kurs-ende"));
    GeneratedClass::write(laterFolder, 10000, 12);
    const Samples both = Samples::collect(runs, [&] {
        return timedNs([&] {
            if (readAndScore(classFolder).results().size() + readAndScore(laterFolder).results().size() !=
                2 * paths.size())
                qFatal("not every file was scored");
        });
    });
    const Samples compared = Samples::collect(runs, [&] {
        return timedNs([&] {
            const ClassResults earlier = readAndScore(classFolder);
            const ClassResults later = readAndScore(laterFolder);
            const ClassComparison comparison(earlier, later);
            if (comparison.inTableOrder().size() != paths.size() || comparison.mostRisen().empty())
                qFatal("the readings were not paired");
        });
    });
    TableRow::againstBaseline(
        "Course: compare two readings of 10,000 answer files each (read both, pair, all "
        "figures, the table's order)",
        compared.medianMs(), both.medianMs(), 1.2, "reading both readings alone")
        .print();
    TableRow::forInformation("Course: find, read and score both readings of 10,000 files", both.medianMs(),
                             "baseline")
        .print();

    // Peak memory: the same process reading the large class, against one reading none.
    const QString largeFolder = work.filePath(QStringLiteral("gross"));
    GeneratedClass::write(largeFolder, largeClass);
    const QString emptyFolder = work.filePath(QStringLiteral("leer"));
    QDir().mkpath(emptyFolder);
    const long withoutFiles = peakKiBOf([&] { readAndScore(emptyFolder); });
    const long withFiles = peakKiBOf([&] {
        if (readAndScore(largeFolder).results().size() != std::size_t(largeClass))
            _exit(1);
    });
    const double bytesPerFile = double(withFiles - withoutFiles) * 1024.0 / largeClass;
    char perFile[32];
    std::snprintf(perFile, sizeof perFile, "%.0f bytes", bytesPerFile);
    TableRow{"Course: peak memory per file, " + std::to_string(largeClass) + " answer files held", perFile,
             "≤ 500 bytes a file", bytesPerFile <= 500 ? "met" : "**missed**", formatKiB(withFiles)}
        .print();
    return 0;
}
