#pragma once

// The learning report without a window: QuorvelAuswertung --lernbericht REPORT.pdf FILE,
// plus --help and --version.
namespace EvaluationCommandLine {

// Returns the exit status: 0 when the report was written.
int run(int &argc, char **argv);

} // namespace EvaluationCommandLine
