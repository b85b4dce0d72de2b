#include "ItemRanking.h"

#include "ClassResults.h"
#include "QuestionCatalogue.h"

#include <QLocale>

#include <algorithm>

std::vector<QuestionStatistics> questionsHardestFirst(const ClassResults &results)
{
    std::vector<QuestionStatistics> questions;
    for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
        for (int question = 1; question <= QuestionCatalogue::questionCount(chapter); ++question)
            questions.push_back(results.items().question(chapter, question));
    std::stable_sort(questions.begin(), questions.end(),
                     [](const QuestionStatistics &a, const QuestionStatistics &b) {
                         const auto left = a.facility(), right = b.facility();
                         if (left && right)
                             return *left < *right;
                         return left.has_value() && !right.has_value();
                     });
    return questions;
}

QString germanDecimal(std::optional<double> value, int decimals)
{
    return value ? QLocale(QLocale::German).toString(*value, 'f', decimals) : QString();
}

QString figureText(std::optional<double> value, int decimals, const QString &unit)
{
    return value ? germanDecimal(value, decimals) + unit : QStringLiteral("–");
}
