// The floor for the evaluation's start-up until its open dialog: a bare Qt Widgets program
// that shows a window as large as the result window and then, as soon as it can, Qt's own
// (non-native) file dialog in open mode, as large as the evaluation's.

#include "FirstPaintExit.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 592);
    exitAtFirstDialogPaint(&window);
    window.show();
    QTimer::singleShot(0, &window, [&window] {
        QFileDialog dialog(&window);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.resize(820, 500);
        dialog.exec();
    });
    return QApplication::exec();
}
