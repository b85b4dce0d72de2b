// The floor for the quiz's start-up until its start question: a bare Qt Widgets program that
// shows a window as large as the quiz's main window and then, once that is painted, a
// QMessageBox::question with the same text and buttons.

#include "FirstPaintExit.h"
#include "FloorWindow.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FloorWindow window(QSize(768, 421), [&window] {
        QMessageBox::question(&window, QStringLiteral("Bestätigung"), QStringLiteral("Neuer Quorvel?"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    });
    exitAtFirstDialogPaint(&window);
    window.show();
    return QApplication::exec();
}
