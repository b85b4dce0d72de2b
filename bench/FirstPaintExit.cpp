#include "FirstPaintExit.h"

#include "MonotonicClock.h"
#include "PaintProbe.h"

#include <QDialog>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

namespace {

void exitAtFirstPaintOf(PaintProbe::Match match)
{
    // Lives until the process ends.
    new PaintProbe(std::move(match), [](QWidget *) {
        std::printf("%" PRId64 "\n", monotonicNs());
        std::fflush(stdout);
        // Nothing after this painting is measured, and the programs would go on to wait
        // for the participant.
        std::_Exit(0);
    });
}

} // namespace

void exitAtFirstPaint(QWidget *window)
{
    exitAtFirstPaintOf([window](QWidget *painted) { return painted == window; });
}

void exitAtFirstDialogPaint(QWidget *mainWindow)
{
    exitAtFirstPaintOf(
        [mainWindow](QWidget *painted) { return painted != mainWindow && qobject_cast<QDialog *>(painted); });
}
