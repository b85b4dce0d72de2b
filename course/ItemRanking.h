#pragma once

#include "ItemAnalysis.h"

#include <QString>

#include <optional>
#include <vector>

class ClassResults;

// Every question with its figures, hardest first: lowest facility first, questions that
// nobody answered last, ties in chapter and question order.
std::vector<QuestionStatistics> questionsHardestFirst(const ClassResults &results);

// German figures with a decimal comma ("0,42"); empty for none, as the CSV writes them.
QString germanDecimal(std::optional<double> value, int decimals);
// As the window and the report show them: with their unit ("62,5 %"), "–" for none.
QString figureText(std::optional<double> value, int decimals, const QString &unit);
