#pragma once

#include "ItemAnalysis.h"

#include <QString>

#include <optional>
#include <vector>

class ClassResults;

// Every question with its figures, hardest first: lowest facility first, questions that
// nobody answered last, ties in chapter and question order.
std::vector<QuestionStatistics> questionsHardestFirst(const ClassResults &results);

// German figures with a decimal comma ("0,42"), whatever the machine's language: no
// thousands separator, no "-0,00"; empty for none, as the CSV writes them.
QString germanDecimal(double value, int decimals);
QString germanDecimal(std::optional<double> value, int decimals);
// A whole per cent as a figure.
std::optional<double> asFigure(std::optional<int> value);
// As the window and the report show them: with their unit ("62,5 %"), "–" for none.
QString figureText(std::optional<double> value, int decimals, const QString &unit);
