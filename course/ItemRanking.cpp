#include "ItemRanking.h"

#include "ClassResults.h"
#include "DecimalText.h"

#include <algorithm>

std::vector<QuestionStatistics> questionsHardestFirst(const ClassResults &results)
{
    std::vector<QuestionStatistics> questions = results.questions();
    std::stable_sort(questions.begin(), questions.end(),
                     [](const QuestionStatistics &a, const QuestionStatistics &b) {
                         const auto left = a.facility(), right = b.facility();
                         if (left && right)
                             return *left < *right;
                         return left.has_value() && !right.has_value();
                     });
    return questions;
}

QString facilityText(const QuestionStatistics &statistics)
{
    const auto facility = statistics.facility();
    return facility ? decimalText(*facility, 1) + QStringLiteral(" %") : QStringLiteral("–");
}

QString discriminationText(const QuestionStatistics &statistics)
{
    return statistics.discrimination ? decimalText(*statistics.discrimination, 2) : QStringLiteral("–");
}

QString shareText(const QuestionStatistics &statistics, int letterIndex)
{
    const auto share = statistics.share(letterIndex);
    return share ? QString::number(*share) + QStringLiteral(" %") : QStringLiteral("–");
}
