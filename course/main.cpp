/*
 * Hands the arguments to runCourseProgram and returns its exit code.
 */
#include "CourseProgram.h"

int main(int argc, char *argv[])
{
    return runCourseProgram(argc, argv);
}
