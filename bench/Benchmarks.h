#pragma once

class BenchFixture;
class QWidget;

// Each prints its rows of the table: the median of `runs` measured runs per measure.

// What a new window costs on this machine before any window code runs.
void runMachineBenchmarks(int runs);

// The quiz's chapter windows, opened from the main window, and confirming a chapter.
void runQuizBenchmarks(const BenchFixture &fixture, int runs);

// The answer file and the detail report, without windows.
void runFileBenchmarks(const BenchFixture &fixture, int runs);

// The evaluation's review menu and review windows, opened from the result window; then
// the snapshot of that result window.
void runEvaluationBenchmarks(const BenchFixture &fixture, int runs);

// The snapshot of the shown result window, against libjpeg alone.
void runSnapshotBenchmarks(QWidget *resultWindow, const BenchFixture &fixture, int runs);

// The course overview's table taking in the last part of a class of 10,000 files, and
// losing a tenth of the rows of a class of largeClass files.
void runCourseTableBenchmarks(int runs, int largeClass);

// The course window at work on a generated class of largeClass files: the longest turn of
// its event loop while it reads, re-reads, sorts, saves the CSV files and shows the groups
// side by side, the time until the table shows every file, and its resident memory.
void runCourseWindowBenchmarks(int runs, int largeClass);
