#pragma once

class QWidget;
struct EvaluationState;

// "&Einzelauswertung": announces and creates the detail report beside the answer file,
// writes its header, shows the review menu modally and closes the report when the menu
// closes. The caller moves the focus back to its own "S&chließen" afterwards.
void runDetailEvaluation(QWidget *mainWindow, EvaluationState &state);
