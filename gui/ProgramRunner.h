#pragma once

#include "ApplicationSetup.h"
#include "Branding.h"

#include <QApplication>
#include <QWidget>

#include <functional>

// The start of both programs: German set-up, one state object for the run, the main
// window built on it, and the event loop until the main window closes.
namespace ProgramRunner {

// Runs right after the main window is created, before it is shown (benchmarks use it).
using MainWindowHook = std::function<void(QWidget *mainWindow)>;

// Fills the state from the command line before the main window is built on it.
template <typename State>
using StateHook = std::function<void(State &state, const QStringList &arguments)>;

template <typename State, typename MainWindow>
int run(int &argc, char **argv, const char *programName, const MainWindowHook &afterCreate,
        const StateHook<State> &fromCommandLine = {})
{
    if (!ApplicationSetup::displayAvailable(programName))
        return 1;
    QApplication app(argc, argv);
    QApplication::setApplicationName(Branding::applicationTitle());
    ApplicationSetup::configure(app);

    State state;
    if (fromCommandLine)
        fromCommandLine(state, QApplication::arguments());
    MainWindow window(state);
    if (afterCreate)
        afterCreate(&window);
    window.show();
    // The first activation starts the program's questions. Window managers activate a new
    // window themselves, but without one nothing would, and the questions would wait for
    // the fallback of the one-time work.
    window.activateWindow();
    return app.exec();
}

} // namespace ProgramRunner
