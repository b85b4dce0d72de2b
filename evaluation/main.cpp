#include "EvaluationProgram.h"

int main(int argc, char *argv[])
{
    return runEvaluationProgram(argc, argv);
}
