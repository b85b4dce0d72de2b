/*
 * Fills one chapter of an answer record for the tests, turning option numbers, counted from 1,
 * into slots through QuestionCatalogue and taking the right state of each from there.
 */
#include "RecordFixtures.h"

#include "QuestionCatalogue.h"

namespace RecordFixtures {

void tickAnswerKey(TAnswerRecord &record, int chapter)
{
    for (int option = 1; option <= QuestionCatalogue::optionCount(chapter); ++option)
        record.setTicked(std::size_t(QuestionCatalogue::optionSlot(chapter, option)),
                         QuestionCatalogue::CorrectState(chapter, option));
}

void tickAll(TAnswerRecord &record, int chapter, bool ticked)
{
    for (int option = 1; option <= QuestionCatalogue::optionCount(chapter); ++option)
        record.setTicked(std::size_t(QuestionCatalogue::optionSlot(chapter, option)), ticked);
}

void answerWrong(TAnswerRecord &record, int chapter, int option)
{
    // Sets the opposite of the key whatever was there before, so a second call for the same option
    // changes nothing.
    record.setTicked(std::size_t(QuestionCatalogue::optionSlot(chapter, option)),
                     !QuestionCatalogue::CorrectState(chapter, option));
}

} // namespace RecordFixtures
