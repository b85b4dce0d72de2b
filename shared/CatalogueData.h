#pragma once

#include <array>
#include <cstddef>

// The content of the check: every question of the six chapters in chapter order,
// chapter 1 question 1 first. Texts are UTF-8.
struct QuestionText {
    const char *quizCaption;
    const char *reviewCaption; // nullptr where it equals the quiz caption
    std::array<const char *, 4> options; // a, b, c, d
    const char *key;                     // letters of the options to be ticked, e.g. "acd"
};

inline constexpr std::size_t TotalQuestionCount = 87;
extern const std::array<QuestionText, TotalQuestionCount> CatalogueQuestions;
