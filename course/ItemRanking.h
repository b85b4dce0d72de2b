#pragma once

#include "ItemAnalysis.h"

#include <QString>

#include <vector>

class ClassResults;

// Every question with its figures, hardest first: lowest facility first, questions that
// nobody answered last, ties in chapter and question order.
std::vector<QuestionStatistics> questionsHardestFirst(const ClassResults &results);

// German figures as the window and the report show them: "62,5 %", "0,42", "–" for none.
QString facilityText(const QuestionStatistics &statistics);
QString discriminationText(const QuestionStatistics &statistics);
QString shareText(const QuestionStatistics &statistics, int letterIndex);
