#include "QuizProgram.h"

int main(int argc, char *argv[])
{
    return runQuizProgram(argc, argv);
}
