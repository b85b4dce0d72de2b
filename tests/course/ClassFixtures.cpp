#include "ClassFixtures.h"

#include "QuestionCatalogue.h"

namespace ClassFixtures {

TAnswerRecord chapter6With(std::initializer_list<int> tickedOptions)
{
    TAnswerRecord record;
    for (int option : tickedOptions)
        record.setTicked(std::size_t(QuestionCatalogue::optionSlot(6, option)), true);
    record.setCompleted(6, true);
    return record;
}

} // namespace ClassFixtures
