#include "QuizProgram.h"

#include "QuizState.h"
#include "RecoveryKeeper.h"
#include "TerminationSignal.h"
#include "Tquorvelfrm.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace {

// A logout or SIGTERM ends the check the way a close does, without a question nobody is
// there to answer, and keeps the recovery copy of answers that were not saved.
void endWithTheSession(Tquorvelfrm *window)
{
    auto *termination = new TerminationSignal(window);
    QObject::connect(termination, &TerminationSignal::received, window, [window] {
        window->sessionEnds();
        QCoreApplication::quit();
    });
#if QT_CONFIG(sessionmanager)
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, window,
                     [window](QSessionManager &) { window->sessionEnds(); });
#endif
}

} // namespace

int runQuizProgram(int &argc, char **argv, const ProgramRunner::MainWindowHook &afterCreate)
{
    return ProgramRunner::run<QuizState, Tquorvelfrm>(
        argc, argv, "Quorvel", [&afterCreate](QWidget *mainWindow) {
            auto *window = static_cast<Tquorvelfrm *>(mainWindow);
            window->keepRecoveryCopies(RecoveryKeeper::standardFolder());
            endWithTheSession(window);
            if (afterCreate)
                afterCreate(mainWindow);
        });
}
