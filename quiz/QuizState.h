#pragma once

#include "AnswerRecord.h"
#include "RecoveryDelays.h"

// What the quiz program's windows share for one run. The windows get it handed in;
// none of them owns answer data.
struct QuizState {
    TAnswerRecord record;          // zero at start
    bool FirstActivation = false;  // the start question is still to come
    bool NewCheck = false;         // started new, nothing confirmed since
    RecoveryDelays recoveryDelays;
};
