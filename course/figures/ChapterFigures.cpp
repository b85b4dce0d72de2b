#include "ChapterFigures.h"

#include "ClassResults.h"
#include "QuestionCatalogue.h"

#include <algorithm>
#include <cmath>

ChapterFigures chapterFigures(const ClassResults &results, int chapter)
{
    return chapterFigures(results.items(), results.spread(), chapter);
}

ChapterFigures chapterFigures(const ItemAnalysis &items, const ChapterSpread &spread, int chapter)
{
    ChapterFigures figures;
    figures.chapter = chapter;
    figures.participants = items.participants(chapter);
    figures.mean = spread.mean(chapter);
    if (figures.participants > 0)
        figures.median = spread.figures(chapter).median;
    figures.standardDeviation = spread.standardDeviation(chapter);
    figures.alpha = items.alpha(chapter);
    if (figures.alpha && figures.standardDeviation)
        // A negative alpha (questions pulling against each other) counts as 0: the error is
        // never more than the deviation. Alpha is at most 1 in exact figures; rounding must
        // not make the root undefined.
        figures.measurementError =
            *figures.standardDeviation * std::sqrt(std::clamp(1.0 - *figures.alpha, 0.0, 1.0));
    return figures;
}

std::vector<int> chapterRowOrder()
{
    std::vector<int> chapters;
    for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
        chapters.push_back(chapter);
    chapters.push_back(AllChapters);
    return chapters;
}
