#pragma once

#include <optional>
#include <vector>

class ChapterSpread;
class ClassResults;
class ItemAnalysis;

// What a chapter's percentages and question scores say about the class and the test:
// over the participants who confirmed the chapter, or for AllChapters over those who
// confirmed all six, with their total percentage and every question.
struct ChapterFigures {
    int chapter = 0;
    int participants = 0;
    std::optional<double> mean;              // of the percentages; empty of nobody
    std::optional<double> median;            // the mean of the middle two of an even count
    std::optional<double> standardDeviation; // sample (n - 1); empty below two
    std::optional<double> alpha;             // Cronbach's alpha of the question scores
    // Standard deviation × √(1 − alpha), in percentage points; empty where alpha is.
    std::optional<double> measurementError;
};

ChapterFigures chapterFigures(const ClassResults &results, int chapter);
// The same over any participants: those the item analysis and the spread were given.
ChapterFigures chapterFigures(const ItemAnalysis &items, const ChapterSpread &spread, int chapter);

// The rows of every table of chapter figures: chapters 1 to 6, then AllChapters (Gesamt).
std::vector<int> chapterRowOrder();
