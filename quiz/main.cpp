#include "ApplicationSetup.h"
#include "QuizState.h"
#include "Tquorvelfrm.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!ApplicationSetup::displayAvailable("Quorvel"))
        return 1;
    QApplication app(argc, argv);
    ApplicationSetup::configure(app);

    QuizState state;
    Tquorvelfrm window(state);
    window.show();
    // Without a window manager show() alone does not activate the window, and the
    // start question waits for the first activation.
    window.activateWindow();
    return app.exec();
}
