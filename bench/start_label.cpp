// The baseline for the quiz's start-up: a minimal Qt Widgets program, one window with one
// label, as large as the quiz's main window so both paint the same area.

#include "FirstPaintExit.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Hallo"));
    label.resize(768, 421);
    exitAtFirstPaint(&label);
    label.show();
    return QApplication::exec();
}
