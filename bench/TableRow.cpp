#include "TableRow.h"

#include <cstdio>

namespace {

constexpr double FrameMs = 16.0;

std::string format(const char *pattern, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string judged(double ratio, double limit)
{
    return format("%.2f", ratio) + (ratio <= limit ? ", met" : ", **missed**");
}

} // namespace

std::string formatMs(double ms)
{
    return format(ms < 1.0 ? "%.3f ms" : ms < 10.0 ? "%.2f ms" : "%.1f ms", ms);
}

std::string formatKiB(long kibibytes)
{
    return format("%.1f MiB", double(kibibytes) / 1024.0);
}

TableRow TableRow::withinFrame(const std::string &measure, double medianMs)
{
    return {measure, formatMs(medianMs), "≤ 16 ms (one 60 Hz frame)", judged(medianMs / FrameMs, 1.0), {}};
}

TableRow TableRow::againstBaseline(const std::string &measure, double medianMs, double baselineMs,
                                   double limit, const std::string &baselineName)
{
    return {measure,
            formatMs(medianMs),
            format("≤ %g × ", limit) + baselineName,
            judged(medianMs / baselineMs, limit),
            {}};
}

TableRow TableRow::floorOf(double floorMs, double windowMs, double limit)
{
    return {"— its floor: a bare QDialog with the same controls, opened the same way",
            formatMs(floorMs),
            format("≤ %g × this floor", limit),
            judged(windowMs / floorMs, limit),
            {}};
}

TableRow TableRow::forInformation(const std::string &measure, double medianMs, const std::string &role)
{
    return {measure, formatMs(medianMs), "–", role, {}};
}

void TableRow::print() const
{
    std::printf("| %s | %s | %s | %s | %s |\n", measure.c_str(), median.c_str(), target.c_str(),
                verdict.c_str(), peakMemory.empty() ? "" : peakMemory.c_str());
    std::fflush(stdout);
}
