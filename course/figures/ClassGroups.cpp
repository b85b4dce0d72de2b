/*
 * Ranks a chapter's participants, takes the best and the weakest 27 percent, and counts which
 * options each group ticked. questionStatistics() drives it chapter by chapter: it copies the
 * running figures from the item analysis, then has chapterGroups() pick the groups and
 * addGroupTicks() fill in their counts. Results store whether an option was answered right, not
 * whether it was ticked, so ticks are recovered from the answer key. The item analysis has to
 * cover the same participants as the results and filter passed in, or the figures will not belong
 * together.
 */
#include "ClassGroups.h"

#include "QuestionCatalogue.h"

#include <algorithm>

namespace {

// Surrogates (U+D800 to U+DFFF, which encode the code points above U+FFFF) move above
// U+E000 to U+FFFF, so that comparing units compares code points.
char32_t codePointRank(char16_t unit)
{
    if (unit >= 0xE000)
        return char32_t(unit) - 0x800;
    if (unit >= 0xD800)
        return char32_t(unit) + 0x2000;
    return unit;
}

// The four options' key of the question whose first option has this slot index.
unsigned keyBits(std::size_t firstIndex)
{
    const auto &correct = QuestionCatalogue::correctStatesBySlot();
    unsigned bits = 0;
    for (std::size_t letter = 0; letter < 4; ++letter)
        bits |= unsigned(correct[firstIndex + letter]) << letter;
    return bits;
}

// Adds to ticked without clearing it. With key 0101 and right bits 0110, the XOR is 0011 and its
// complement within four bits 1100: the third and fourth options were ticked.
void countTicks(const std::vector<const ParticipantResult *> &group, std::size_t firstIndex, unsigned key,
                std::array<int, 4> &ticked)
{
    for (const ParticipantResult *result : group) {
        // Right where the tick equals the key: the tick is right XOR not key.
        const unsigned ticks = ~(result->questionBits(firstIndex) ^ key) & 0xFu;
        for (std::size_t letter = 0; letter < 4; ++letter)
            ticked[letter] += int((ticks >> letter) & 1u);
    }
}

} // namespace

bool codePointLess(QStringView a, QStringView b)
{
    const auto [left, right] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    // Reached the end of b: the two are equal or b is the beginning of a, so a does not come
    // first.
    if (right == b.end())
        return false;
    if (left == a.end())
        return true;
    return codePointRank(char16_t(left->unicode())) < codePointRank(char16_t(right->unicode()));
}

ChapterGroups chapterGroups(const std::vector<ParticipantResult> &results, const ParticipantFilter &filter,
                            int chapter)
{
    std::vector<const ParticipantResult *> ranked;
    for (const ParticipantResult &result : results)
        if (result.isConfirmed(chapter) && filter.matches(result.file))
            ranked.push_back(&result);
    // File order breaks equal scores, so who falls inside a border does not depend on the order of
    // the results.
    const auto before = [chapter](const ParticipantResult *a, const ParticipantResult *b) {
        if (a->chapterScore(chapter) != b->chapterScore(chapter))
            return a->chapterScore(chapter) > b->chapterScore(chapter);
        return codePointLess(a->file, b->file);
    };
    // Whole-number division rounds down: 10 participants give groups of 2, and 3 or fewer give
    // empty ones.
    const auto size = std::ptrdiff_t(ranked.size() * 27 / 100);
    // Only the borders need to be in place, not the order inside each group.
    std::nth_element(ranked.begin(), ranked.begin() + size, ranked.end(), before);
    // Starts behind the upper group, so that group stays as it is. Twice 27 percent is less than
    // the whole, so the groups cannot overlap.
    std::nth_element(ranked.begin() + size, ranked.end() - size, ranked.end(), before);
    return ChapterGroups{{ranked.begin(), ranked.begin() + size}, {ranked.end() - size, ranked.end()}};
}

// The array must hold an entry for every question of the chapter.
void addGroupTicks(const ChapterGroups &groups, int chapter, QuestionStatistics *questions)
{
    for (int question = 1; question <= QuestionCatalogue::questionCount(chapter); ++question) {
        QuestionStatistics &statistics = questions[question - 1];
        const std::size_t first = optionBitIndex(chapter, QuestionCatalogue::optionNumber(question, 0));
        const unsigned key = keyBits(first);
        statistics.groupSize = int(groups.upper.size());
        // Cleared first because countTicks() adds; filling the same questions again gives the same
        // counts.
        statistics.tickedAbove = {};
        statistics.tickedBelow = {};
        countTicks(groups.upper, first, key, statistics.tickedAbove);
        countTicks(groups.lower, first, key, statistics.tickedBelow);
    }
}

std::vector<QuestionStatistics> questionStatistics(const ItemAnalysis &items,
                                                   const std::vector<ParticipantResult> &results,
                                                   const ParticipantFilter &filter)
{
    std::vector<QuestionStatistics> questions;
    questions.reserve(TAnswerRecord::SlotCount / 4);
    for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter) {
        const std::size_t first = questions.size();
        for (int question = 1; question <= QuestionCatalogue::questionCount(chapter); ++question)
            questions.push_back(items.question(chapter, question));
        // The address is taken only after the chapter's questions are appended, since growing the
        // vector could move them.
        addGroupTicks(chapterGroups(results, filter, chapter), chapter, &questions[first]);
    }
    return questions;
}
