#pragma once

#include "ProgramRunner.h"

// The course overview from start to end; returns its exit code. With an option it exports
// without a window; otherwise it shows the window, on the folder given as the one argument.
int runCourseProgram(int &argc, char **argv, const ProgramRunner::MainWindowHook &afterCreate = {});
