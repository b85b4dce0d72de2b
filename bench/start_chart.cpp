// The baseline for the evaluation's start-up: a minimal Qt Charts program, one window
// with an empty chart, as large as the result window so both paint the same area.

#include "FirstPaintExit.h"

#include <QApplication>
#include <QChartView>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QChartView view;
    view.resize(800, 592);
    exitAtFirstPaint(&view);
    view.show();
    return QApplication::exec();
}
