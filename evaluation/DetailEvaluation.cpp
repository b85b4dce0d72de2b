#include "DetailEvaluation.h"

#include "EvaluationState.h"

void runDetailEvaluation(QWidget *, EvaluationState &)
{
    // Filled in with the review menu.
}
