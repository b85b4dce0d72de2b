#pragma once

#include "ItemAnalysis.h"
#include "ParticipantFilter.h"
#include "ParticipantResult.h"

#include <QStringView>

#include <vector>

// The upper and lower group of a chapter: its n participants ranked by chapter score,
// highest first, equal scores by file in code-point order; g = ⌊0.27 × n⌋; the upper group
// is the first g, the lower the last g. Worked out when asked, from the results themselves:
// nothing is kept per file, only a pointer per participant of the chapter while it runs.
struct ChapterGroups {
    std::vector<const ParticipantResult *> upper;
    std::vector<const ParticipantResult *> lower;
};

ChapterGroups chapterGroups(const std::vector<ParticipantResult> &results, const ParticipantFilter &filter,
                            int chapter);

// Fills in the group size and the ticks above and below of every question of the chapter
// (questions in chapter order, question 1 first).
void addGroupTicks(const ChapterGroups &groups, int chapter, QuestionStatistics *questions);

// Every question in chapter order: its running figures from `items`, with the upper and
// lower groups' ticks worked out over the results the filter takes. The slow part of the
// item analysis (a ranking per chapter), so the window runs it beside its thread.
std::vector<QuestionStatistics> questionStatistics(const ItemAnalysis &items,
                                                   const std::vector<ParticipantResult> &results,
                                                   const ParticipantFilter &filter);

// Whether a comes before b in Unicode code-point order (which UTF-16's own order is not,
// above U+D7FF).
bool codePointLess(QStringView a, QStringView b);
