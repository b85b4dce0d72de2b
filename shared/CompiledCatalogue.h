#pragma once

#include "ChapterLayout.h"

#include <array>

// The content of the check, compiled from the chapter files in resources/catalogue: every
// question of the six chapters in chapter order, chapter 1 question 1 first. Texts are UTF-8.
struct QuestionText {
    const char *quizCaption;
    const char *reviewCaption; // nullptr where it equals the quiz caption
    std::array<const char *, 4> options; // a, b, c, d
    const char *key;                     // letters of the options to be ticked, e.g. "acd"
    std::array<const char *, 4> explanations; // with their verdict; "" while not yet written
};

extern const std::array<QuestionText, TotalQuestionCount> CatalogueQuestions;
