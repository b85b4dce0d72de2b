// The floor for the evaluation's start-up until its open dialog: a bare Qt Widgets program
// that shows a window as large as the result window and then, once that is painted, Qt's own
// (non-native) file dialog in open mode, as large as the evaluation's.

#include "FirstPaintExit.h"
#include "FloorWindow.h"

#include <QApplication>
#include <QFileDialog>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FloorWindow window(QSize(800, 592), [&window] {
        QFileDialog dialog(&window);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.resize(820, 500);
        dialog.exec();
    });
    exitAtFirstDialogPaint(&window);
    window.show();
    return QApplication::exec();
}
