#include "FirstPaintExit.h"

#include "MonotonicClock.h"
#include "PaintProbe.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

void exitAtFirstPaint(QWidget *window)
{
    // Lives until the process ends.
    new PaintProbe([window](QWidget *painted) { return painted == window; },
                   [](QWidget *) {
                       std::printf("%" PRId64 "\n", monotonicNs());
                       std::fflush(stdout);
                       // Nothing after the first paint is measured, and the programs would
                       // go on to their modal start questions.
                       std::_Exit(0);
                   });
}
