#pragma once

#include "ProgramRunner.h"

// The evaluation program from start to end; returns its exit code.
int runEvaluationProgram(int &argc, char **argv, const ProgramRunner::MainWindowHook &afterCreate = {});
