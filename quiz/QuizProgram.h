#pragma once

#include "ProgramRunner.h"

// The quiz program from start to end; returns its exit code.
int runQuizProgram(int &argc, char **argv, const ProgramRunner::MainWindowHook &afterCreate = {});
