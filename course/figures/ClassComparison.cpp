/*
 * Pairs the files of two readings by case-folded path and sums, per chapter and per question, what
 * the pairs scored before and after. The constructor does all the summing: it lays out the chapter
 * and question rows first, because addPair() finds them by position, then matches the files. Sums
 * stay whole numbers, and the accessors divide and round only when asked. The rankings compare
 * those exact sums, so rounding cannot create or hide a tie.
 */
#include "ClassComparison.h"

#include "ClassResults.h"
#include "FileNameOrder.h"
#include "QuestionCatalogue.h"

#include <QHash>

#include <algorithm>
#include <bit>
#include <functional>

// Works in integers throughout and divides as a double only at the end. For 1249 ÷ 20 = 62.45 to
// one decimal: scaled is 12490, (24980 + 20) ÷ 40 = 625, the result 62.5. Twice the scaled
// numerator plus the denominator has to fit in a qint64.
std::optional<double> roundedRatio(qint64 numerator, qint64 denominator, int decimals)
{
    if (denominator == 0)
        return std::nullopt;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    qint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // The sign is taken off here and put back below: integer division cuts toward zero, so adding
    // half the denominator to a negative value would round it the wrong way.
    const qint64 scaled = (numerator < 0 ? -numerator : numerator) * scale;
    const qint64 rounded = (2 * scaled + denominator) / (2 * denominator);
    return double(numerator < 0 ? -rounded : rounded) / double(scale);
}

std::optional<int> ComparedParticipant::difference() const
{
    if (!before || !after || !before->isComplete() || !after->isComplete())
        return std::nullopt;
    // Later less earlier, so a fall from 70 to 55 is −15.
    return int(after->total) - int(before->total);
}

std::optional<double> ChapterComparison::before() const
{
    return roundedRatio(sumBefore, pairs, 1);
}

std::optional<double> ChapterComparison::after() const
{
    return roundedRatio(sumAfter, pairs, 1);
}

std::optional<double> ChapterComparison::difference() const
{
    return roundedRatio(sumAfter - sumBefore, pairs, 1);
}

// Numerator and denominator are both multiplied by the number of pairs, which cancels out. Two
// pairs with sums 100 before and 150 after: 50 ÷ (200 − 100) = 0.5. Without pairs the denominator
// is 0 too, so that case needs no test of its own.
std::optional<double> ChapterComparison::learningGain() const
{
    return roundedRatio(sumAfter - sumBefore, 100 * qint64(pairs) - sumBefore, 2);
}

// A question's Lösungsquote is the mean of its four options' shares: right × 100 ÷ (4 × pairs).
std::optional<double> QuestionComparison::before() const
{
    // 25 is the 100 ÷ 4 of the formula: 7 options right over 3 pairs give 175 ÷ 3, shown as 58.3.
    return roundedRatio(25 * rightBefore, pairs, 1);
}

std::optional<double> QuestionComparison::after() const
{
    return roundedRatio(25 * rightAfter, pairs, 1);
}

std::optional<double> QuestionComparison::difference() const
{
    return roundedRatio(25 * (rightAfter - rightBefore), pairs, 1);
}

// Compares two fractions by cross-multiplying, which avoids division but holds only for positive
// pair counts; the rankings drop questions without pairs first. A rise of 3 over 10 pairs against
// 2 over 6 compares 18 with 20, so the second rose more.
bool QuestionComparison::roseMoreThan(const QuestionComparison &other) const
{
    return (rightAfter - rightBefore) * other.pairs > (other.rightAfter - other.rightBefore) * pairs;
}

namespace {

// A reading's files that the filter takes, each under its path with letter case ignored.
struct KeyedReading {
    // The pointers lead into the ClassResults the files came from and hold only while its results
    // stay unchanged.
    std::vector<std::pair<QString, const ParticipantResult *>> files;
    QHash<QString, int> count;
};

// Keeps the reading's own order. Only files the filter takes are counted, so a file it leaves out
// cannot make another one's key ambiguous.
KeyedReading keyed(const ClassResults &results, const ParticipantFilter &filter)
{
    KeyedReading reading;
    reading.files.reserve(results.results().size());
    reading.count.reserve(qsizetype(results.results().size()));
    for (const ParticipantResult &result : results.results()) {
        if (!filter.matches(result.file))
            continue;
        QString key = result.file.toCaseFolded();
        // Count before the key is moved away in the next line.
        ++reading.count[key];
        reading.files.emplace_back(std::move(key), &result);
    }
    return reading;
}

// Expects at least two names, which clashes() ensures by skipping keys that occur once. Three
// names become „a“, „b“ und „c“.
QString listedNames(const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted.append(QStringLiteral("„%1“").arg(name));
    const QString last = quoted.takeLast();
    return quoted.join(QStringLiteral(", ")) + QStringLiteral(" und ") + last;
}

QStringList clashes(const KeyedReading &reading, const QString &which)
{
    QHash<QString, QStringList> names;
    // A QHash has no dependable order, so the keys are also listed as first met, which keeps the
    // sentences in the reading's order.
    QStringList keys;
    for (const auto &[key, result] : reading.files) {
        if (reading.count.value(key) < 2)
            continue;
        if (!names.contains(key))
            keys.append(key);
        names[key].append(result->file);
    }
    QStringList sentences;
    for (const QString &key : keys)
        sentences.append(QStringLiteral("%1: %2 unterscheiden sich nur in der Groß- und Kleinschreibung und "
                                        "werden nicht verglichen.")
                             .arg(which, listedNames(names.value(key))));
    return sentences;
}

bool isRisen(const QuestionComparison &question)
{
    return question.pairs > 0 && question.rightAfter > question.rightBefore;
}

bool isFallen(const QuestionComparison &question)
{
    return question.pairs > 0 && question.rightAfter < question.rightBefore;
}

// The first ListedQuestions of the ranking, and any tied with the last of them.
std::vector<QuestionComparison>
topOf(std::vector<QuestionComparison> questions,
      const std::function<bool(const QuestionComparison &, const QuestionComparison &)> &first)
{
    // Stable, so questions with equal changes stay in chapter order.
    std::stable_sort(questions.begin(), questions.end(), first);
    std::size_t end = std::min(questions.size(), std::size_t(ClassComparison::ListedQuestions));
    // In the sorted list, a neighbour that does not come first is tied. With changes 9, 8, 7, 6,
    // 5, 5, 4 the end moves from 5 to 6 and stops before the 4.
    while (end > 0 && end < questions.size() && !first(questions[end - 1], questions[end]))
        ++end;
    questions.resize(end);
    return questions;
}

} // namespace

ClassComparison::ClassComparison(const ClassResults &earlier, const ClassResults &later)
{
    for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter) {
        m_chapters.push_back({chapter});
        for (int question = 1; question <= QuestionCatalogue::questionCount(chapter); ++question)
            m_questions.push_back({chapter, question});
    }
    m_chapters.push_back({AllChapters});

    // The later reading's filter is used for both, so that a file is not left without its partner
    // merely because the two readings were filtered differently.
    const KeyedReading before = keyed(earlier, later.filter());
    const KeyedReading after = keyed(later, later.filter());
    m_caseClashes = clashes(before, QStringLiteral("Vorher")) + clashes(after, QStringLiteral("Nachher"));
    QHash<QString, const ParticipantResult *> unpaired; // of the earlier reading, by key
    unpaired.reserve(qsizetype(before.files.size()));
    // Only keys that occur once may be paired; with two candidates the choice would be arbitrary.
    for (const auto &[key, result] : before.files)
        if (before.count.value(key) == 1)
            unpaired.insert(key, result);

    m_participants.reserve(after.files.size() + before.files.size());
    for (const auto &[key, result] : after.files) {
        // take() removes the entry it finds and gives a null pointer otherwise, so after this loop
        // unpaired holds just the earlier files without a partner. An ambiguous later key takes
        // nothing, and its files get rows of their own.
        const ParticipantResult *pair = after.count.value(key) == 1 ? unpaired.take(key) : nullptr;
        m_participants.push_back({result->file, pair ? std::optional(*pair) : std::nullopt, *result});
        if (pair)
            addPair(*pair, *result);
    }
    // Goes through the files rather than the hash to keep the earlier reading's order. Ambiguous
    // files were never put in unpaired, so they are tested for separately.
    for (const auto &[key, result] : before.files)
        if (before.count.value(key) > 1 || unpaired.contains(key))
            m_participants.push_back({result->file, *result, std::nullopt});
}

// Adds one pair to each chapter that counts in both readings, and to the AllChapters row where
// both count there. A chapter confirmed in only one reading adds nothing, so pairs can differ
// between chapters.
void ClassComparison::addPair(const ParticipantResult &before, const ParticipantResult &after)
{
    std::size_t firstQuestion = 0;
    for (int chapter = AllChapters; chapter <= QuestionCatalogue::ChapterCount; ++chapter) {
        const int questions = chapter == AllChapters ? 0 : QuestionCatalogue::questionCount(chapter);
        if (before.countsIn(chapter) && after.countsIn(chapter)) {
            // The loop meets AllChapters first, but its row is stored last; chapters 1 and up sit
            // at chapter − 1.
            ChapterComparison &figures =
                m_chapters[chapter == AllChapters ? m_chapters.size() - 1 : std::size_t(chapter - 1)];
            const int was = before.percentIn(chapter);
            const int is = after.percentIn(chapter);
            ++figures.pairs;
            figures.sumBefore += was;
            figures.sumAfter += is;
            figures.better += int(is > was);
            figures.worse += int(is < was);
            const std::size_t firstBit = chapter == AllChapters ? 0 : optionBitIndex(chapter, 1);
            for (int question = 0; question < questions; ++question) {
                QuestionComparison &each = m_questions[firstQuestion + std::size_t(question)];
                // Each question takes four consecutive bits, one per option, so question index 2
                // starts 8 bits after the chapter's first.
                const std::size_t bit = firstBit + 4 * std::size_t(question);
                ++each.pairs;
                each.rightBefore += std::popcount(before.questionBits(bit));
                each.rightAfter += std::popcount(after.questionBits(bit));
            }
        }
        // Advances even when the chapter was skipped; otherwise the next chapter's figures would
        // land in this one's questions.
        firstQuestion += std::size_t(questions);
    }
}

// The pointers lead into m_participants, so they must not be used after this comparison is gone.
std::vector<const ComparedParticipant *> ClassComparison::inTableOrder() const
{
    std::vector<const ComparedParticipant *> sorted;
    sorted.reserve(m_participants.size());
    for (const ComparedParticipant &participant : m_participants)
        sorted.push_back(&participant);
    // Stable: a participant left unpaired keeps the later reading's row above the earlier one's.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ComparedParticipant *a, const ComparedParticipant *b) {
                         return fileNameLess(a->name, b->name);
                     });
    return sorted;
}

std::vector<QuestionComparison> ClassComparison::mostRisen() const
{
    std::vector<QuestionComparison> risen;
    std::copy_if(m_questions.begin(), m_questions.end(), std::back_inserter(risen), isRisen);
    return topOf(risen,
                 [](const QuestionComparison &a, const QuestionComparison &b) { return a.roseMoreThan(b); });
}

std::vector<QuestionComparison> ClassComparison::mostFallen() const
{
    std::vector<QuestionComparison> fallen;
    std::copy_if(m_questions.begin(), m_questions.end(), std::back_inserter(fallen), isFallen);
    // The arguments are swapped to put the deepest fall first: over equal pairs, −1 counts as
    // rising more than −3, so −3 is ranked ahead.
    return topOf(fallen,
                 [](const QuestionComparison &a, const QuestionComparison &b) { return b.roseMoreThan(a); });
}
