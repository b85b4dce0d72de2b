// The course overview at the scale of a training department: a class folder of generated
// answer files read and scored from a warm cache, against a bare loop that only opens, reads
// and closes the same files; and the peak memory a file costs once a hundred thousand are
// held. Prints rows of the benchmark table; scripts/bench.sh prints its header.

#include "ClassReading.h"
#include "ClassResults.h"
#include "MonotonicClock.h"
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
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// A class as a course leaves it: a hundred files a subfolder, every record different.
std::vector<std::string> generateClass(const QString &folder, int files)
{
    std::mt19937 random(11);
    std::vector<std::string> paths;
    paths.reserve(std::size_t(files));
    char record[395];
    for (int i = 0; i < files; ++i) {
        const QString subfolder =
            QStringLiteral("%1/gruppe-%2").arg(folder).arg(i / 100, 4, 10, QLatin1Char('0'));
        if (i % 100 == 0 && !QDir().mkpath(subfolder))
            qFatal("cannot create %s", qPrintable(subfolder));
        for (char &byte : record)
            byte = char(random() % 2);
        for (int flag = 389; flag < 395; ++flag)
            record[flag] = char(random() % 4 != 0);
        const QString path =
            QStringLiteral("%1/teilnehmer-%2.dat").arg(subfolder).arg(i, 6, 10, QLatin1Char('0'));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(record, sizeof record) != qint64(sizeof record))
            qFatal("cannot write %s", qPrintable(path));
        paths.push_back(QFile::encodeName(path).toStdString());
    }
    return paths;
}

void bareLoop(const std::vector<std::string> &paths)
{
    char buffer[395];
    for (const std::string &path : paths) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::read(fd, buffer, sizeof buffer) != ssize_t(sizeof buffer))
            qFatal("cannot read %s", path.c_str());
        ::close(fd);
    }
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

} // namespace

int main(int argc, char *argv[])
{
    int runs = 21;
    int largeClass = 100000;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--runs")
            runs = std::max(1, std::atoi(argv[i + 1]));
        if (std::string(argv[i]) == "--large")
            largeClass = std::max(1, std::atoi(argv[i + 1]));
    }

    QTemporaryDir work;
    const QString classFolder = work.filePath(QStringLiteral("kurs"));
    const std::vector<std::string> paths = generateClass(classFolder, 10000);

    const Samples bare = Samples::collect(runs, [&] { return timedNs([&] { bareLoop(paths); }); });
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
    TableRow{"— the same against the absolute limit",
             formatMs(course.medianMs()),
             "≤ 500 ms",
             course.medianMs() <= 500 ? "met" : "**missed**",
             {}}
        .print();
    TableRow::forInformation("Bare loop: open, read 395 bytes and close the same 10,000 files",
                             bare.medianMs(), "baseline")
        .print();

    // Peak memory: the same process reading the large class, against one reading none.
    const QString largeFolder = work.filePath(QStringLiteral("gross"));
    generateClass(largeFolder, largeClass);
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
