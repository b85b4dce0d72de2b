#include "ApplicationSetup.h"
#include "Branding.h"
#include "EvaluationState.h"
#include "Tquorvelauswfrm.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!ApplicationSetup::displayAvailable("QuorvelAuswertung"))
        return 1;
    QApplication app(argc, argv);
    QApplication::setApplicationName(Branding::applicationTitle());
    ApplicationSetup::configure(app);

    EvaluationState state;
    Tquorvelauswfrm quorvelauswfrm(state);
    quorvelauswfrm.show();
    quorvelauswfrm.activateWindow(); // a bare X server activates nothing by itself
    return app.exec();
}
