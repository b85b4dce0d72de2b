// Whole-process start-up: starts a program and its baseline fresh, alternately, and takes
// for each run the time from just before fork() until the program reports the first
// painting of the window it waits for (a CLOCK_MONOTONIC time on its stdout), and its peak
// memory. Prints the two rows of the benchmark table.
//
// Usage: bench_startup RUNS LIMIT MEASURE PROGRAM BASELINE_NAME BASELINE_PROGRAM
// where the program may take at most LIMIT times the baseline's median.

#include "MonotonicClock.h"
#include "NumberArguments.h"
#include "Samples.h"
#include "TableRow.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int WarmUpRuns = 2;

struct Run {
    std::int64_t nanoseconds;
    long peakKiB;
};

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "bench_startup: %s\n", what.c_str());
    std::exit(1);
}

Run startOnce(const char *program)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        fail("no pipe");
    const std::int64_t start = monotonicNs();
    const pid_t child = fork();
    if (child < 0)
        fail("cannot fork");
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string output;
    char buffer[256];
    for (ssize_t got = 0; (got = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            output.append(buffer, std::size_t(got));
        else if (errno != EINTR)
            break;
    }
    close(pipeEnds[0]);

    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        output.empty())
        fail(std::string(program) + " did not report the painting it waits for");
    return {std::int64_t(std::stoll(output)) - start, usage.ru_maxrss};
}

struct Measured {
    Samples time;
    Samples peak;

    void add(const Run &run)
    {
        time.add(run.nanoseconds);
        peak.add(run.peakKiB);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 7)
        fail("usage: bench_startup RUNS LIMIT MEASURE PROGRAM BASELINE_NAME BASELINE_PROGRAM");
    const int runs = countArgument(argv[1]);
    const double limit = numberArgument(argv[2]);
    const std::string measure = argv[3];
    const char *program = argv[4];
    const std::string baselineName = argv[5];
    const char *baseline = argv[6];

    for (int i = 0; i < WarmUpRuns; ++i) {
        startOnce(program);
        startOnce(baseline);
    }
    // Alternating, so a slow phase of the machine weighs on both alike.
    Measured measured;
    Measured base;
    for (int i = 0; i < runs; ++i) {
        measured.add(startOnce(program));
        base.add(startOnce(baseline));
    }

    TableRow row = TableRow::againstBaseline("Start-up: " + measure, measured.time.medianMs(),
                                             base.time.medianMs(), limit, baselineName);
    row.peakMemory = formatKiB(long(measured.peak.median()));
    row.print();
    TableRow baseRow =
        TableRow::forInformation("Start-up: " + baselineName, base.time.medianMs(), "baseline");
    baseRow.peakMemory = formatKiB(long(base.peak.median()));
    baseRow.print();
    return 0;
}
