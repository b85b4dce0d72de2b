/*
 * Checks the figures drawn from a class's scored answers: strong and weak groups, shares and hints
 * per question, mean, deviation and reliability per chapter, and the filter that decides who
 * counts. Lists of ticked options become answer records, scoreParticipant() turns these into
 * results, and a ClassResults collects them for the figures. Several tests use one class of eight,
 * worked by hand in the table below and built anew each time. A participant counts for a chapter
 * only when it is confirmed, so the records must carry that mark as well as the ticks.
 */
#include "ChapterFigures.h"
#include "ClassFixtures.h"
#include "ClassGroups.h"
#include "ClassResults.h"
#include "ItemRanking.h"
#include "ParticipantResult.h"
#include "QuestionCatalogue.h"

#include <QTest>

#include <cmath>
#include <numeric>

using ClassFixtures::chapter6With;

namespace {

// Chapter 6 confirmed with these options ticked.
TAnswerRecord ticked(const QList<int> &options)
{
    // Options are numbered through the chapter: 1 to 4 belong to question 1, 5 to 8 to question 2.
    // optionSlot() turns the chapter and that number into a place in the record.
    TAnswerRecord record;
    for (int option : options)
        record.setTicked(std::size_t(QuestionCatalogue::optionSlot(6, option)), true);
    // Set even when nothing is ticked, so an empty list is a participant without ticks and not one
    // left out. Such a participant scores 1, since question 2's d is right when left clear.
    record.setCompleted(6, true);
    return record;
}

const QString FullwidthA = QStringLiteral("\uFF21.dat");  // U+FF21
// In UTF-16 this starts with the unit D83D, which is below FF21, so comparing units would put it
// before FullwidthA.
const QString Emoji = QStringLiteral("\U0001F600.dat");    // U+1F600, a surrogate pair in UTF-16

// Eight participants of chapter 6 (question 1: tick a to d; question 2: tick a to c, not d),
// worked by hand. g = ⌊0.27 × 8⌋ = 2.
//   file      ticks            q1 q2 score percent
//   z         1-7              4  4  8     100
//   Ａ        1-5              4  2  6     75   tie at the upper border: U+FF21 comes before
//   😀        1 2 5 6 7        2  4  6     75   U+1F600 in code points, not in UTF-16 units
//   k         1 2 5 6          2  3  5     62
//   l         1 3              2  1  3     37
//   B         –                0  1  1     12   tie at the lower border: "B" before "a"
//   a         1 8              1  0  1     12
//   m         8                0  0  0     0
ClassResults handWorkedClass()
{
    ClassResults results;
    // Percents are rounded down: 5 of 8 right is 62.5, taken as 62. For l, ticks 1 and 3 give two
    // right in question 1 and the clear d of question 2 one more: 3 of 8, so 37.
    const std::pair<QString, QList<int>> files[] = {
        {QStringLiteral("z.dat"), {1, 2, 3, 4, 5, 6, 7}}, {FullwidthA, {1, 2, 3, 4, 5}},
        {Emoji, {1, 2, 5, 6, 7}},                         {QStringLiteral("k.dat"), {1, 2, 5, 6}},
        {QStringLiteral("l.dat"), {1, 3}},                {QStringLiteral("B.dat"), {}},
        {QStringLiteral("a.dat"), {1, 8}},                {QStringLiteral("m.dat"), {8}},
    };
    for (const auto &[file, ticks] : files)
        results.append(scoreParticipant(file, ticked(ticks)));
    return results;
}

// Sorted, so that a test compares who is in a group and not the order within it. The sort goes by
// UTF-16 units, and expected lists must be written in that order.
QStringList filesOf(const std::vector<const ParticipantResult *> &group)
{
    QStringList files;
    for (const ParticipantResult *result : group)
        files.append(result->file);
    files.sort();
    return files;
}

// Calls the share method passed as a member pointer for the letters a to d, numbered 0 to 3.
QList<std::optional<int>> sharesOf(const QuestionStatistics &question,
                                   std::optional<int> (QuestionStatistics::*share)(int) const)
{
    QList<std::optional<int>> shares;
    for (int letter = 0; letter < 4; ++letter)
        shares.append((question.*share)(letter));
    return shares;
}

// An empty value counts as not near, so a missing figure fails the check.
bool near(std::optional<double> value, double expected)
{
    return value && std::abs(*value - expected) < 1e-9;
}

} // namespace

// Keeps no data between tests: each builds the class it needs. A test with a _data method beside
// it runs once for each of that method's rows.
class TestClassStatistics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Upper: z leads with 8, and of the two with 6 the name that ranks first, FullwidthA, takes
    // the second place. Lower: m is last with 0, and of the two with 1 the later name, a.dat,
    // joins it.
    void groupsBreakTiesByCodePoints()
    {
        const ClassResults results = handWorkedClass();
        const ChapterGroups groups = chapterGroups(results.results(), {}, 6);
        QCOMPARE(filesOf(groups.upper), (QStringList{QStringLiteral("z.dat"), FullwidthA}));
        QCOMPARE(filesOf(groups.lower), (QStringList{QStringLiteral("a.dat"), QStringLiteral("m.dat")}));
    }

    // The groups take 27 % of the chapter's participants, rounded down: 8 of 30 (25 % would
    // be 7). Equal scores are ranked by file name.
    void groupsAreTwentySevenPercent()
    {
        ClassResults results;
        // Ten strong files, a00 to a09, score 8 each and twenty weak ones, b10 to b29, score 1
        // each. Both borders thus fall within a tie, and the name alone decides. Two digits make
        // the order by name and by number the same.
        for (int number = 0; number < 30; ++number) {
            const bool strong = number < 10;
            const QString file = QStringLiteral("%1%2.dat")
                                     .arg(strong ? QStringLiteral("a") : QStringLiteral("b"))
                                     .arg(number, 2, 10, QLatin1Char('0'));
            results.append(
                scoreParticipant(file, ticked(strong ? QList<int>{1, 2, 3, 4, 5, 6, 7} : QList<int>{})));
        }
        const ChapterGroups groups = chapterGroups(results.results(), {}, 6);
        QStringList upper;
        QStringList lower;
        // The first eight of the strong, a00 to a07, and the last eight of the weak, b22 to b29.
        for (int number = 0; number < 8; ++number) {
            upper.append(QStringLiteral("a%1.dat").arg(number, 2, 10, QLatin1Char('0')));
            lower.append(QStringLiteral("b%1.dat").arg(number + 22, 2, 10, QLatin1Char('0')));
        }
        QCOMPARE(filesOf(groups.upper), upper);
        QCOMPARE(filesOf(groups.lower), lower);
    }

    void codePointOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("less");
        QTest::addRow("capital before small") << QStringLiteral("B") << QStringLiteral("a") << true;
        QTest::addRow("prefix first") << QStringLiteral("ab") << QStringLiteral("abc") << true;
        // Must be false: sorting needs a strict order, in which nothing comes before its equal.
        QTest::addRow("equal") << QStringLiteral("ab") << QStringLiteral("ab") << false;
        QTest::addRow("U+FF21 before U+1F600") << FullwidthA << Emoji << true;
        QTest::addRow("U+1F600 after U+FF21") << Emoji << FullwidthA << false;
        // ä is U+00E4 and z is U+007A; the order goes by these numbers and not by a German
        // alphabet.
        QTest::addRow("umlaut after z") << QStringLiteral("ä") << QStringLiteral("z") << false;
    }

    void codePointOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, less);
        QCOMPARE(codePointLess(a, b), less);
    }

    void questionFiguresOfHandWorkedClass()
    {
        // Held by value, so that the references below stay valid after the temporary class is
        // gone.
        const std::vector<QuestionStatistics> questions = handWorkedClass().questions();
        // Chapter 6 comes last and has two questions, so its figures are the last two entries.
        const QuestionStatistics &q1 = questions[questions.size() - 2];
        const QuestionStatistics &q2 = questions.back();
        QCOMPARE(q1.chapter, 6);
        QCOMPARE(q1.question, 1);
        using Shares = QList<std::optional<int>>;
        // Ticked 6, 4, 3, 2 of 8; 37.5 is written 37.
        QCOMPARE(sharesOf(q1, &QuestionStatistics::tickedShare), (Shares{75, 50, 37, 25}));
        QCOMPARE(sharesOf(q1, &QuestionStatistics::tickedAboveShare), (Shares{100, 100, 100, 100}));
        // The lower group is a and m: one of the two ticked option 1, hence 50, and neither ticked
        // 2 to 4.
        QCOMPARE(sharesOf(q1, &QuestionStatistics::tickedBelowShare), (Shares{50, 0, 0, 0}));
        // Question 2's d is to be left clear: its ticks are its wrong answers.
        QCOMPARE(sharesOf(q2, &QuestionStatistics::tickedShare), (Shares{50, 37, 25, 25}));
        // In the upper group z ticked 5, 6 and 7, FullwidthA just 5. In the lower group both
        // ticked 8.
        QCOMPARE(sharesOf(q2, &QuestionStatistics::tickedAboveShare), (Shares{100, 50, 50, 0}));
        QCOMPARE(sharesOf(q2, &QuestionStatistics::tickedBelowShare), (Shares{0, 0, 0, 100}));
        // Four right options: z and FullwidthA in question 1, z and Emoji in question 2, each time
        // 2 of 8.
        QCOMPARE(q1.fullyRightShare(), std::optional<int>(25));
        QCOMPARE(q2.fullyRightShare(), std::optional<int>(25));
        // Fewer than ten participants: no hint, whatever the correlation.
        QCOMPARE(q1.hint(), QString());

        // Nobody in a chapter, or too few for a group: no shares at all.
        QCOMPARE(questions.front().fullyRightShare(), std::nullopt);
        QCOMPARE(questions.front().tickedAboveShare(0), std::nullopt);
        // 0.27 × 3 = 0.81, rounded down to a group of 0, whose shares have no value. The share
        // over all three still exists; it is 0 because the tick lies in question 1 and question 2
        // is looked at.
        ClassResults three;
        for (const char *file : {"x.dat", "y.dat", "w.dat"})
            three.append(scoreParticipant(QString::fromLatin1(file), chapter6With({1})));
        const QuestionStatistics small = three.questions().back();
        QCOMPARE(small.groupSize, 0);
        QCOMPARE(small.tickedShare(0), std::optional<int>(0));
        QCOMPARE(small.tickedAboveShare(0), std::nullopt);
    }

    // The rows stand on both sides of each limit: 10 participants, a discrimination of 0 and one
    // of 0.20.
    void hintFromTenParticipants_data()
    {
        QTest::addColumn<int>("participants");
        QTest::addColumn<double>("discrimination"); // NaN: undefined
        QTest::addColumn<QString>("hint");
        QTest::addRow("negative") << 10 << -0.01 << QStringLiteral("negative Trennschärfe");
        QTest::addRow("zero is low, not negative") << 10 << 0.0 << QStringLiteral("geringe Trennschärfe");
        QTest::addRow("just below 0.20") << 10 << 0.1999 << QStringLiteral("geringe Trennschärfe");
        QTest::addRow("0.20 is fine") << 10 << 0.20 << QString();
        QTest::addRow("nine participants") << 9 << -0.5 << QString();
        QTest::addRow("undefined") << 50 << qQNaN() << QString();
    }

    void hintFromTenParticipants()
    {
        QFETCH(int, participants);
        QFETCH(double, discrimination);
        QFETCH(QString, hint);
        // Filled by hand, without a class behind it. In the undefined case discrimination is left
        // as it was constructed.
        QuestionStatistics question;
        question.participants = participants;
        if (!qIsNaN(discrimination))
            question.discrimination = discrimination;
        QCOMPARE(question.hint(), hint);
    }

    void chapterFiguresOfHandWorkedClass()
    {
        const ChapterFigures figures = chapterFigures(handWorkedClass(), 6);
        // The mean is taken over percents already rounded down, which add up to 373; the deviation
        // divides by 8 − 1 = 7.
        QCOMPARE(figures.participants, 8);
        // Percents 100 75 75 62 37 12 12 0; question scores (q1, q2) as in the table above.
        QVERIFY(near(figures.mean, 373.0 / 8));
        QVERIFY(near(figures.median, 49.5)); // (37 + 62) ÷ 2
        QVERIFY(near(figures.standardDeviation, std::sqrt(9359.875 / 7)));
        // Population variances: q1 2.109375, q2 2.359375, score 7.4375 (any common
        // denominator does): 2 × (1 − 4.46875 ÷ 7.4375).
        QVERIFY(near(figures.alpha, 2 * (1 - 4.46875 / 7.4375)));
        // About 36.57 × √(1 − 0.798) = 16.4, the value the text below shows.
        QVERIFY(near(figures.measurementError, *figures.standardDeviation * std::sqrt(1 - *figures.alpha)));
        QCOMPARE(germanDecimal(figures.alpha, 2), QStringLiteral("0,80"));
        QCOMPARE(germanDecimal(figures.measurementError, 1), QStringLiteral("16,4"));

        // Nobody confirmed chapter 1: the figures then have no value, rather than a mean of 0.
        const ChapterFigures nobody = chapterFigures(handWorkedClass(), 1);
        QCOMPARE(nobody.participants, 0);
        QCOMPARE(nobody.mean, std::nullopt);
        QCOMPARE(nobody.median, std::nullopt);
    }

    // NaN in a row stands for a figure without a value. In the second row 8, 4 and 0 right options
    // are 100, 50 and 0 percent, and √((2500 + 0 + 2500) ÷ 2) = 50.
    void chapterFiguresAtTheirLimits_data()
    {
        QTest::addColumn<QList<QList<int>>>("ticks"); // per participant, options of chapter 6
        QTest::addColumn<double>("deviation");        // NaN: empty
        QTest::addColumn<double>("alpha");
        QTest::addColumn<double>("error");
        // Everyone scores 5 (4 + 1, 1 + 4): the deviation is 0, alpha and the error are undefined.
        QTest::addRow("zero variance") << QList<QList<int>>{{1, 2, 3, 4}, {1, 5, 6, 7}} << 0.0 << qQNaN() << qQNaN();
        // Each participant has the same score on both questions (4 4, 2 2, 0 0): alpha is 1,
        // the error nothing.
        QTest::addRow("questions answered alike")
            << QList<QList<int>>{{1, 2, 3, 4, 5, 6, 7}, {1, 2, 5, 6, 8}, {8}} << 50.0 << 1.0 << 0.0;
        // With one participant n − 1 is 0, so the deviation is undefined, and the error that
        // builds on it too.
        QTest::addRow("single participant") << QList<QList<int>>{{1}} << qQNaN() << qQNaN() << qQNaN();
    }

    void chapterFiguresAtTheirLimits()
    {
        QFETCH(QList<QList<int>>, ticks);
        QFETCH(double, deviation);
        QFETCH(double, alpha);
        QFETCH(double, error);
        ClassResults results;
        for (const QList<int> &options : ticks)
            results.append(scoreParticipant(QStringLiteral("p%1.dat").arg(results.results().size()), ticked(options)));
        const ChapterFigures figures = chapterFigures(results, 6);
        // NaN is not equal even to itself, so it cannot be compared; here it asks for an empty
        // value.
        const auto matches = [](std::optional<double> value, double expected) {
            return qIsNaN(expected) ? !value.has_value() : near(value, expected);
        };
        QVERIFY(matches(figures.standardDeviation, deviation));
        QVERIFY(matches(figures.alpha, alpha));
        QVERIFY(matches(figures.measurementError, error));
    }

    // Questions that pull against each other give a negative alpha; the measurement error
    // then counts it as 0, so it never exceeds the deviation.
    void aNegativeAlphaCountsAsNoneInTheError()
    {
        ClassResults results;
        results.append(scoreParticipant(QStringLiteral("a.dat"), ticked({1, 2, 3, 4}))); // scores 4 and 1
        results.append(scoreParticipant(QStringLiteral("b.dat"), ticked({5, 6, 7})));    // scores 0 and 4
        // With population variances alpha is 2 × (1 − (4 + 2.25) ÷ 0.25) = −48. Used as it is, it
        // would make the error √49 = 7 times the deviation.
        const ChapterFigures figures = chapterFigures(results, 6);
        QVERIFY(figures.alpha && *figures.alpha < 0);
        // With a deviation of 0 the error would be 0 as well, and the next check would prove
        // nothing.
        QVERIFY(figures.standardDeviation && *figures.standardDeviation > 0);
        QVERIFY(near(figures.measurementError, *figures.standardDeviation));
    }

    void overallFiguresTakeOnlyThoseWhoConfirmedAll()
    {
        TAnswerRecord everything;
        everything.slots.fill(1);
        TAnswerRecord nothing;
        TAnswerRecord half;
        for (std::size_t slot = 0; slot < TAnswerRecord::SlotCount; slot += 2)
            half.slots[slot] = 1;
        for (int chapter = 1; chapter <= 6; ++chapter)
            for (TAnswerRecord *record : {&everything, &nothing, &half})
                record->setCompleted(chapter, true);
        ClassResults results;
        std::vector<ParticipantResult> complete;
        for (const TAnswerRecord &record : {everything, nothing, half})
            complete.push_back(scoreParticipant(QStringLiteral("p%1.dat").arg(complete.size()), record));
        for (const ParticipantResult &result : complete)
            results.append(result);
        // A fourth file, meant to stay out: if it were counted, participants would be 4.
        results.append(scoreParticipant(QStringLiteral("only6.dat"), chapter6With({1, 2, 3, 4, 5, 6, 7})));

        const ChapterFigures figures = chapterFigures(results, AllChapters);
        QCOMPARE(figures.participants, 3);
        QVERIFY(near(figures.mean, (complete[0].total + complete[1].total + complete[2].total) / 3.0));

        // Alpha worked out the textbook way, from each participant's 87 question scores.
        std::vector<std::vector<double>> scores(complete.size());
        for (std::size_t p = 0; p < complete.size(); ++p)
            for (int chapter = 1; chapter <= 6; ++chapter)
                for (int question = 1; question <= QuestionCatalogue::questionCount(chapter); ++question) {
                    // The question's score, from 0 to 4: one for each option answered as it should
                    // be, whether by a tick or by none.
                    int right = 0;
                    for (int letter = 0; letter < 4; ++letter)
                        right += complete[p].isRight(chapter, QuestionCatalogue::optionNumber(question, letter));
                    scores[p].push_back(right);
                }
        // Divides by n − 1, so it needs at least two values.
        const auto variance = [](const std::vector<double> &values) {
            double mean = 0;
            for (double value : values)
                mean += value / double(values.size());
            double sum = 0;
            for (double value : values)
                sum += (value - mean) * (value - mean);
            return sum / double(values.size() - 1);
        };
        double questionVariances = 0;
        // Entry q is the same question in each list, because the loops above fill them in the same
        // order.
        for (std::size_t q = 0; q < scores[0].size(); ++q)
            questionVariances += variance({scores[0][q], scores[1][q], scores[2][q]});
        std::vector<double> totals;
        totals.reserve(scores.size());
        for (const auto &each : scores)
            totals.push_back(std::accumulate(each.begin(), each.end(), 0.0));
        // Must match the number of question scores collected per participant. As a double it keeps
        // k ÷ (k − 1) from being cut to 1 by whole-number division.
        const double k = 87;
        QVERIFY(near(figures.alpha, k / (k - 1) * (1 - questionVariances / variance(totals))));
    }

    void filterSelectsForEveryFigure()
    {
        ClassResults results = handWorkedClass();
        // Matches m.dat alone. The item figures and the spread must both follow the filter, so
        // each is asked.
        results.setFilter({QStringLiteral("M"), {}}); // case ignored
        QCOMPARE(results.items().participants(6), 1);
        QCOMPARE(results.spread().figures(6).count, 1);
        results.setFilter({});
        QCOMPARE(results.items().participants(6), 8);

        // Groups: a subfolder each; the filter's text and the group together.
        ClassResults groups;
        const std::pair<const char *, QList<int>> files[] = {
            {"A/anna.dat", {1, 2, 3, 4}}, {"A/bert.dat", {}}, {"B/anna.dat", {8}}, {"top.dat", {1}}};
        for (const auto &[file, ticks] : files)
            groups.append(scoreParticipant(QString::fromUtf8(file), ticked(ticks)));
        groups.setFilter({QStringLiteral("ANNA"), {}});
        QCOMPARE(groups.items().participants(6), 2);
        // Side by side: a spread per group of those the filter takes, the files in the class
        // folder itself last as "(ohne Gruppe)".
        const auto counts = [&groups] {
            QList<std::pair<QString, int>> named;
            for (const auto &[name, spread] : groups.groupSpreads())
                named.append({name, spread->figures(6).count});
            return named;
        };
        using Counts = QList<std::pair<QString, int>>;
        // The list of groups ignores the filter: top.dat does not match ANNA, yet "(ohne Gruppe)"
        // stays, with a count of 0.
        QCOMPARE(groups.groups(), (QStringList{"A", "B", "(ohne Gruppe)"}));
        QCOMPARE(counts(), (Counts{{"A", 1}, {"B", 1}, {"(ohne Gruppe)", 0}}));
        // Both conditions hold at once: the text drops A/bert.dat, the group drops B/anna.dat.
        groups.setFilter({QStringLiteral("anna"), QStringLiteral("A")});
        QCOMPARE(groups.items().participants(6), 1);
        QCOMPARE(groups.spread().figures(6).count, 1);
        QCOMPARE(counts(), (Counts{{"A", 1}, {"B", 0}, {"(ohne Gruppe)", 0}}));
        groups.setFilter({{}, QStringLiteral("(ohne Gruppe)")});
        QCOMPARE(groups.items().participants(6), 1);
        QCOMPARE(counts(), (Counts{{"A", 0}, {"B", 0}, {"(ohne Gruppe)", 1}}));
        groups.setFilter({QStringLiteral("anna"), QStringLiteral("A")});
        // A file added later is counted only when the filter takes it.
        groups.append(scoreParticipant(QStringLiteral("B/anna2.dat"), chapter6With({})));
        // B/anna2.dat matches the text but not the group, so just this file joins A/anna.dat,
        // which makes 2.
        groups.append(scoreParticipant(QStringLiteral("A/anna2.dat"), chapter6With({})));
        QCOMPARE(groups.items().participants(6), 2);
        // Rows are removed by index, so the path is looked up first. The figures lose the file at
        // once, and A/anna2.dat alone remains.
        groups.removeRange(groups.rowOf(QStringLiteral("A/anna.dat")), 1);
        QCOMPARE(groups.items().participants(6), 1);
        QCOMPARE(ParticipantFilter({QStringLiteral("anna"), QStringLiteral("A")}).description(),
                 QStringLiteral("Filter „anna“, Gruppe „A“"));
        QCOMPARE(groupOf(QStringLiteral("top.dat")), QStringLiteral("(ohne Gruppe)"));
        // The group is the first folder of the path; deeper ones do not matter.
        QCOMPARE(groupOf(QStringLiteral("A/sub/x.dat")), QStringLiteral("A"));
    }

    void decimalComma_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::addRow("two decimals") << 0.404 << 2 << QStringLiteral("0,40");
        QTest::addRow("one decimal") << 56.06 << 1 << QStringLiteral("56,1");
        QTest::addRow("no thousands separator") << 1234.5 << 1 << QStringLiteral("1234,5");
        QTest::addRow("negative") << -0.25 << 2 << QStringLiteral("-0,25");
        // −0.001 rounds to zero at two decimals; the sign must go with it, or the text would read
        // "-0,00".
        QTest::addRow("no negative zero") << -0.001 << 2 << QStringLiteral("0,00");
    }

    void decimalComma()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(germanDecimal(value, decimals), text);
        // No value gives an empty text and not "0,00", so a missing figure cannot be taken for
        // zero.
        QCOMPARE(germanDecimal(std::optional<double>(), decimals), QString());
    }
};

QTEST_GUILESS_MAIN(TestClassStatistics)
#include "test_class_statistics.moc"
