// The quiz program as shipped, ending at the first painting of its main window.

#include "FirstPaintExit.h"
#include "QuizProgram.h"

int main(int argc, char *argv[])
{
    return runQuizProgram(argc, argv, &exitAtFirstPaint);
}
