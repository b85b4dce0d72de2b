// The evaluation program as shipped, ending at the first painting of its open dialog, the
// first window the participant can answer.

#include "EvaluationProgram.h"
#include "FirstPaintExit.h"

int main(int argc, char *argv[])
{
    return runEvaluationProgram(argc, argv, &exitAtFirstDialogPaint);
}
