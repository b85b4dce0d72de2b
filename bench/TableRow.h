#pragma once

#include <string>

// One row of the benchmark table. The benchmark programs print rows as markdown; the
// script prints the header once above them, so everything reads as one table.
struct TableRow {
    std::string measure;
    std::string median;
    std::string target;
    std::string verdict;
    std::string peakMemory;

    // A participant action, whose budget is one frame at 60 Hz.
    static TableRow withinFrame(const std::string &measure, double medianMs);
    // A measure held against a baseline: at most `limit` times the baseline's median.
    static TableRow againstBaseline(const std::string &measure, double medianMs, double baselineMs,
                                    double limit, const std::string &baselineName);
    // The floor of the window in the row above: the same controls in a bare dialog; the
    // window is to take at most `limit` times as long.
    static TableRow floorOf(double floorMs, double windowMs, double limit);
    // A figure without a target of its own: a baseline, or a part of a larger measure.
    static TableRow forInformation(const std::string &measure, double medianMs, const std::string &role);

    void print() const;
};

std::string formatMs(double ms);
std::string formatKiB(long kibibytes);
