#include "EvaluationProgram.h"

#include "EvaluationState.h"
#include "Tquorvelauswfrm.h"

int runEvaluationProgram(int &argc, char **argv, const ProgramRunner::MainWindowHook &afterCreate)
{
    return ProgramRunner::run<EvaluationState, Tquorvelauswfrm>(argc, argv, "QuorvelAuswertung",
                                                                 afterCreate);
}
