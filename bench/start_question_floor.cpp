// The floor for the quiz's start-up until its start question: a bare Qt Widgets program that
// shows a window as large as the quiz's main window and then, as soon as it can, a
// QMessageBox::question with the same text and buttons.

#include "FirstPaintExit.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(768, 421);
    exitAtFirstDialogPaint(&window);
    window.show();
    QTimer::singleShot(0, &window, [&window] {
        QMessageBox::question(&window, QStringLiteral("Bestätigung"), QStringLiteral("Neuer Quorvel?"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    });
    return QApplication::exec();
}
