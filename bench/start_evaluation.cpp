// The evaluation program as shipped, ending at the first painting of its main window.

#include "EvaluationProgram.h"
#include "FirstPaintExit.h"

int main(int argc, char *argv[])
{
    return runEvaluationProgram(argc, argv, &exitAtFirstPaint);
}
