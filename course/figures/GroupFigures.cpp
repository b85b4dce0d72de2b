/*
 * Works out each group's chapter figures by sorting the filtered participants into one pair of
 * running sums per group, then reading the rows from each pair.
 */
#include "GroupFigures.h"

#include "ChapterSpread.h"
#include "ClassResults.h"
#include "ItemAnalysis.h"
#include "QuestionCatalogue.h"

std::vector<GroupFigures> groupFigures(const ClassResults &results)
{
    const QStringList groups = results.groups();
    // Per group, the running figures the class keeps for itself, filled in one pass.
    std::vector<ItemAnalysis> items(std::size_t(groups.size()));
    std::vector<ChapterSpread> spreads(std::size_t(groups.size()));
    // The index passed in is the position in the list of groups, so it fits both vectors. Groups
    // nobody is visited for keep their empty sums and still get rows below.
    results.visitGroups(groups, [&](qsizetype group, const ParticipantResult &result) {
        items[std::size_t(group)].add(result);
        spreads[std::size_t(group)].add(result);
    });
    std::vector<GroupFigures> figures;
    for (qsizetype group = 0; group < groups.size(); ++group) {
        GroupFigures each{groups.at(group), {}};
        for (const int chapter : chapterRowOrder())
            each.rows.push_back(
                chapterFigures(items[std::size_t(group)], spreads[std::size_t(group)], chapter));
        figures.push_back(std::move(each));
    }
    return figures;
}
