#pragma once

#include <array>
#include <cstddef>

// Questions per chapter. The answer file keeps one slot for each of their four options in
// this order, so the numbers are fixed with the file's layout; the catalogue files must match.
inline constexpr std::array<int, 6> ChapterQuestionCounts{10, 37, 13, 20, 5, 2};

inline constexpr std::size_t TotalQuestionCount = [] {
    std::size_t total = 0;
    for (const int count : ChapterQuestionCounts)
        total += std::size_t(count);
    return total;
}();
