#include "CourseProgram.h"

#include "CourseCommandLine.h"
#include "CourseWindow.h"

#include <QTimer>

#include <cstdio>

int runCourseProgram(int &argc, char **argv, const ProgramRunner::MainWindowHook &afterCreate)
{
    if (CourseCommandLine::isWanted(argc, argv))
        return CourseCommandLine::run(argc, argv);
    if (argc > 2) {
        std::fprintf(stderr,
                     "QuorvelKurs: Bitte höchstens einen Ordner angeben (--help zeigt die Aufrufform).\n");
        return 2;
    }
    return ProgramRunner::withApplication(argc, argv, "QuorvelKurs", [&](const QStringList &arguments) {
        const QString folder = arguments.size() == 2 ? arguments.at(1) : QString();
        CourseWindow window(folder);
        // Without a folder the trainer is asked for one right away, as the evaluation asks
        // for its file; cancelling leaves the empty window with its "Ordner wählen" button.
        // The question waits for the event loop, so it comes once the window is shown.
        if (folder.isEmpty())
            QTimer::singleShot(0, &window, &CourseWindow::chooseFolder);
        return ProgramRunner::showAndRun(window, afterCreate);
    });
}
