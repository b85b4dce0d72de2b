#pragma once

#include "AnswerRecord.h"

#include <initializer_list>

// Small classes whose figures are worked out by hand in the tests. Chapter 6 has two
// questions: 1 must have a to d ticked, 2 must have a to c ticked and d left clear.
namespace ClassFixtures {

// Chapter 6 confirmed with exactly these options ticked (option numbers 1 to 8).
TAnswerRecord chapter6With(std::initializer_list<int> tickedOptions);

} // namespace ClassFixtures
