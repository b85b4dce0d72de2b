#include "QuizProgram.h"

#include "QuizState.h"
#include "Tquorvelfrm.h"

int runQuizProgram(int &argc, char **argv, const ProgramRunner::MainWindowHook &afterCreate)
{
    return ProgramRunner::run<QuizState, Tquorvelfrm>(argc, argv, "Quorvel", afterCreate);
}
