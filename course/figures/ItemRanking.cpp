/*
 * Orders the questions of a class by difficulty and turns figures into German text, keeping a
 * missing value apart from zero.
 */
#include "ItemRanking.h"

#include "ClassResults.h"

#include <algorithm>

std::vector<QuestionStatistics> questionsHardestFirst(const ClassResults &results)
{
    std::vector<QuestionStatistics> questions = results.questions();
    // The sort is stable and two questions without a facility compare equal, so ties keep the
    // order of results.questions(). Facilities 0.4, none and 0.2 come out as 0.2, 0.4, none.
    std::stable_sort(questions.begin(), questions.end(),
                     [](const QuestionStatistics &a, const QuestionStatistics &b) {
                         const auto left = a.facility(), right = b.facility();
                         if (left && right)
                             return *left < *right;
                         return left.has_value() && !right.has_value();
                     });
    return questions;
}

QString germanDecimal(double value, int decimals)
{
    // QString::number writes a point in every locale. With two decimals, -0.004 gives "-0.00",
    // loses its sign below and ends as "0,00".
    QString text = QString::number(value, 'f', decimals);
    // A small negative figure rounded to nothing is written as nothing, without its sign.
    if (text.startsWith(u'-') && text.mid(1) == QString::number(0.0, 'f', decimals))
        text.remove(0, 1);
    return text.replace(u'.', u',');
}

QString germanDecimal(std::optional<double> value, int decimals)
{
    return value ? germanDecimal(*value, decimals) : QString();
}

QString figureText(std::optional<double> value, int decimals, const QString &unit)
{
    return value ? germanDecimal(value, decimals) + unit : QStringLiteral("–");
}

std::optional<double> asFigure(std::optional<int> value)
{
    return value ? std::optional<double>(*value) : std::nullopt;
}
