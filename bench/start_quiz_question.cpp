// The quiz program as shipped, ending at the first painting of its start question, the
// first window the participant can answer.

#include "FirstPaintExit.h"
#include "QuizProgram.h"

int main(int argc, char *argv[])
{
    return runQuizProgram(argc, argv, &exitAtFirstDialogPaint);
}
