#pragma once

#include "AnswerRecord.h"

// Records built from the answer key, for tests that need known scores.
namespace RecordFixtures {

// Ticks exactly the options whose CorrectState is true in the chapter.
void tickAnswerKey(TAnswerRecord &record, int chapter);

// Ticks every option of the chapter, or clears every one.
void tickAll(TAnswerRecord &record, int chapter, bool ticked);

// Turns the option into a wrong answer (ticks a false one, clears a true one).
void answerWrong(TAnswerRecord &record, int chapter, int option);

} // namespace RecordFixtures
