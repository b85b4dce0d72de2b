#pragma once

// The exports without a window: QuorvelKurs --csv TABLE.csv [--items ITEMS.csv]
// [--chapters CHAPTERS.csv] [--pdf REPORT.pdf] [--filter TEXT] FOLDER; the answer key alone:
// QuorvelKurs --key KEY.csv; plus --help and --version.
namespace CourseCommandLine {

// True when the arguments hold an option, so no window is wanted.
bool isWanted(int argc, char **argv);

// Returns the exit status: 0 when every export was written.
int run(int &argc, char **argv);

} // namespace CourseCommandLine
