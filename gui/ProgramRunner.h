#pragma once

#include "ApplicationSetup.h"
#include "Branding.h"

#include <QApplication>
#include <QWidget>

#include <functional>

// The start of the programs with a window: German set-up, one state object for the run, the
// main window built on it, and the event loop until the main window closes.
namespace ProgramRunner {

// Runs right after the main window is created, before it is shown (benchmarks use it).
using MainWindowHook = std::function<void(QWidget *mainWindow)>;

// Fills the state from the command line before the main window is built on it.
template <typename State>
using StateHook = std::function<void(State &state, const QStringList &arguments)>;

// The German set-up around a program's window: body gets the command line, builds and shows
// the main window, and returns the exit code. 1 without a display.
template <typename Body>
int withApplication(int &argc, char **argv, const char *programName, Body body)
{
    if (!ApplicationSetup::displayAvailable(programName))
        return 1;
    QApplication app(argc, argv);
    QApplication::setApplicationName(Branding::applicationTitle());
    ApplicationSetup::configure(app);
    return body(QApplication::arguments());
}

// Shows the main window and runs the event loop until it closes.
inline int showAndRun(QWidget &window, const MainWindowHook &afterCreate)
{
    if (afterCreate)
        afterCreate(&window);
    window.show();
    // The first activation starts the program's questions. Window managers activate a new
    // window themselves, but without one nothing would, and the questions would wait for
    // the fallback of the one-time work.
    window.activateWindow();
    return QApplication::exec();
}

template <typename State, typename MainWindow>
int run(int &argc, char **argv, const char *programName, const MainWindowHook &afterCreate,
        const StateHook<State> &fromCommandLine = {})
{
    return withApplication(argc, argv, programName, [&](const QStringList &arguments) {
        State state;
        if (fromCommandLine)
            fromCommandLine(state, arguments);
        MainWindow window(state);
        return showAndRun(window, afterCreate);
    });
}

} // namespace ProgramRunner
