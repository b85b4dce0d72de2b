/*
 * Checks how two readings of one class are compared: files are paired by path, and figures per
 * chapter and per question are worked out over the pairs. Each test builds a before and an after
 * reading, hands both to a ClassComparison and reads participant rows, chapter figures or question
 * lists from it; no state passes between tests. Rounding a ratio of whole numbers is tested apart,
 * from a table of border cases.
 */
#include "ClassComparison.h"
#include "ComparisonFixtures.h"
#include "QuestionCatalogue.h"

#include <QTest>

using namespace ComparisonFixtures;

// Two readings of a class paired by participant, and the figures over the pairs, worked
// by hand (ComparisonFixtures.h).
class TestClassComparison : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundsHalfAwayFromZero_data()
    {
        QTest::addColumn<qint64>("numerator");
        QTest::addColumn<qint64>("denominator");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("rounded");
        QTest::newRow("62.45") << qint64(1249) << qint64(20) << 1 << 62.5;
        // The double nearest to 0.285 lies slightly below it, so rounding that would give 0.28;
        // the whole numbers 285 and 1000 keep the half exact and give 0.29.
        QTest::newRow("0.285, below in binary") << qint64(285) << qint64(1000) << 2 << 0.29;
        QTest::newRow("-0.125") << qint64(-1) << qint64(8) << 2 << -0.13;
        // 3 ÷ −8 is −0.375: the sign may come from the denominator, and the half still goes away
        // from zero.
        QTest::newRow("negative denominator") << qint64(3) << qint64(-8) << 2 << -0.38;
        QTest::newRow("a third") << qint64(29) << qint64(3) << 1 << 9.7;
        QTest::newRow("whole") << qint64(5) << qint64(10) << 0 << 1.0;
    }

    void roundsHalfAwayFromZero()
    {
        QFETCH(qint64, numerator);
        QFETCH(qint64, denominator);
        QFETCH(int, decimals);
        QFETCH(double, rounded);
        // Inside an optional the doubles are compared with ==, not with QCOMPARE's tolerance for
        // plain doubles, so the result must be the very value of the literal.
        QCOMPARE(roundedRatio(numerator, denominator, decimals), std::optional<double>(rounded));
        QCOMPARE(roundedRatio(numerator, 0, decimals), std::nullopt);
    }

    void pairsByPathWithLetterCaseIgnored()
    {
        const ClassResults before = handWorkedBefore();
        const ClassResults after = handWorkedAfter();
        const ClassComparison comparison(before, after);
        // Each row becomes its name and two marks: v if it has a before, n if it has an after, a
        // dash where one is lacking.
        QStringList rows;
        for (const ComparedParticipant *row : comparison.inTableOrder())
            rows.append(QStringLiteral("%1 %2%3").arg(row->name, row->before ? u"v" : u"-",
                                                      row->after ? u"n" : u"-"));
        // The order ignores case as well: by code points, "gruppe" would come after "Kim".
        QCOMPARE(rows,
                 (QStringList{QStringLiteral("gruppe a/müller jana.dat vn"), QStringLiteral("Kim.dat vn"),
                              QStringLiteral("Lee.dat vn"), QStringLiteral("Nur nachher.dat -n"),
                              QStringLiteral("Nur vorher.dat v-")}));
        QVERIFY(comparison.caseClashes().isEmpty());
        const auto difference = [&](int row) {
            return comparison.inTableOrder()[std::size_t(row)]->difference();
        };
        // After minus before. This 15 and Lee's −3 average to the 6.0 in the Gesamt row of the
        // chapter figures.
        QCOMPARE(difference(0), std::optional<int>(15));
        QCOMPARE(difference(1), std::nullopt); // Kim did not confirm all six
        QCOMPARE(difference(2), std::optional<int>(-3));
        QCOMPARE(difference(3), std::nullopt);
        QCOMPARE(difference(4), std::nullopt);
    }

    void filesDifferingOnlyInCaseAreLeftUnpaired()
    {
        const ClassResults before =
            reading({participant(QStringLiteral("a/Jana.dat"), {50, Open, Open, Open, Open, Open}),
                     participant(QStringLiteral("Tom.dat"), {50, Open, Open, Open, Open, Open})});
        // A/jana.dat and a/JANA.dat are equal once case is ignored, so neither can be picked as
        // the partner of a/Jana.dat. Tom's names differ in case too, but there is one in each
        // reading.
        const ClassResults after =
            reading({participant(QStringLiteral("A/jana.dat"), {60, Open, Open, Open, Open, Open}),
                     participant(QStringLiteral("a/JANA.dat"), {70, Open, Open, Open, Open, Open}),
                     participant(QStringLiteral("tom.dat"), {40, Open, Open, Open, Open, Open})});
        const ClassComparison comparison(before, after);
        QCOMPARE(
            comparison.caseClashes(),
            QStringList{QStringLiteral("Nachher: „A/jana.dat“ und „a/JANA.dat“ unterscheiden sich nur in der "
                                       "Groß- und Kleinschreibung und werden nicht verglichen.")});
        QCOMPARE(comparison.participants().size(), std::size_t(4)); // both after, the one before, Tom
        QCOMPARE(comparison.chapters()[0].pairs, 1);                // Tom alone
        QCOMPARE(comparison.chapters()[0].worse, 1);
    }

    void theLaterReadingsFilterSelectsInBoth()
    {
        ClassResults before = handWorkedBefore();
        ClassResults after = handWorkedAfter();
        // Only the later reading is filtered. If the filter did not reach the earlier one, its
        // other files would show up as unpaired rows and the count would exceed one.
        after.setFilter({QStringLiteral("GRUPPE A"), {}});
        const ClassComparison comparison(before, after);
        QCOMPARE(comparison.participants().size(), std::size_t(1));
        QCOMPARE(comparison.participants().front().name, QStringLiteral("gruppe a/müller jana.dat"));
    }

    // An empty optional stands for an undefined figure. The gain is the sum of the differences
    // divided by what the before values together lacked to 100 each.
    void chapterFiguresOverThePairs_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("pairs");
        QTest::addColumn<std::optional<double>>("before");
        QTest::addColumn<std::optional<double>>("after");
        QTest::addColumn<std::optional<double>>("difference");
        QTest::addColumn<std::optional<double>>("gain");
        QTest::addColumn<int>("better");
        QTest::addColumn<int>("worse");
        using O = std::optional<double>;
        // Kapitel 1: 40→70, 61→60, 50→50: 151 and 180 over 3; gain 29 ÷ (300 − 151).
        QTest::newRow("1, one rose, one fell") << 1 << 3 << O(50.3) << O(60.0) << O(9.7) << O(0.19) << 1 << 1;
        // The before values add up to 300, which leaves 300 − 300 = 0 to gain, so there is no gain
        // to state. After: 290 ÷ 3 = 96.7.
        QTest::newRow("2, Vorher 100") << 2 << 3 << O(100.0) << O(96.7) << O(-3.3) << O() << 0 << 1;
        // Kim confirmed chapter 3 before only.
        QTest::newRow("3, confirmed in one reading only")
            << 3 << 2 << O(40.0) << O(40.0) << O(0.0) << O(0.0) << 0 << 0;
        QTest::newRow("4") << 4 << 2 << O(25.0) << O(75.0) << O(50.0) << O(0.67) << 1 << 0;
        // Sums 105 and 95: gain −10 ÷ (200 − 105) = −0.105, rounded to −0.11.
        QTest::newRow("5, negative gain") << 5 << 2 << O(52.5) << O(47.5) << O(-5.0) << O(-0.11) << 0 << 1;
        QTest::newRow("6") << 6 << 2 << O(65.0) << O(62.0) << O(-3.0) << O(-0.09) << 0 << 1;
        // Sums 110 and 122: gain 12 ÷ (200 − 110) = 0.13.
        QTest::newRow("Gesamt, all six in both")
            << int(AllChapters) << 2 << O(55.0) << O(61.0) << O(6.0) << O(0.13) << 1 << 1;
    }

    void chapterFiguresOverThePairs()
    {
        QFETCH(int, chapter);
        const ClassResults before = handWorkedBefore();
        const ClassResults after = handWorkedAfter();
        const ClassComparison comparison(before, after);
        QCOMPARE(comparison.chapters().size(), std::size_t(7));
        // The six chapters come first and the total last, at index 6; AllChapters itself is not
        // used as an index.
        const ChapterComparison &row =
            comparison.chapters()[chapter == AllChapters ? 6 : std::size_t(chapter - 1)];
        QCOMPARE(row.chapter, chapter);
        // QTEST compares with the named column of the current data row, so these columns need no
        // QFETCH.
        QTEST(row.pairs, "pairs");
        QTEST(row.before(), "before");
        QTEST(row.after(), "after");
        QTEST(row.difference(), "difference");
        QTEST(row.learningGain(), "gain");
        QTEST(row.better, "better");
        QTEST(row.worse, "worse");
    }

    // An empty later reading leaves each earlier file without a partner: counts are then 0 and
    // figures have no value, instead of a division by zero.
    void withoutPairsTheFiguresAreEmpty()
    {
        const ClassComparison comparison(handWorkedBefore(), ClassResults());
        for (const ChapterComparison &row : comparison.chapters()) {
            QCOMPARE(row.pairs, 0);
            QCOMPARE(row.before(), std::nullopt);
            QCOMPARE(row.learningGain(), std::nullopt);
            QCOMPARE(row.better + row.worse, 0);
        }
        QVERIFY(comparison.mostRisen().empty());
    }

    // Chapter 1's ten questions, one pair: before nothing right, after 4 3 2 2 1 1 1 0 0 0
    // options right; chapter 2's first two questions fall from 4 to 3 and to 0.
    void listsTheQuestionsThatRoseAndFellMost()
    {
        ParticipantResult was = participant(QStringLiteral("p.dat"), {0, 100, Open, Open, Open, Open});
        ParticipantResult is = participant(QStringLiteral("p.dat"), {35, 50, Open, Open, Open, Open});
        setRightOptions(was, 2, {4, 4});
        // 4 + 3 + 2 + 2 + 1 + 1 + 1 = 14 of 40 options, which is the 35 percent given to this
        // participant above.
        setRightOptions(is, 1, {4, 3, 2, 2, 1, 1, 1});
        setRightOptions(is, 2, {3, 0});
        const ClassResults before = reading({was});
        const ClassResults after = reading({is});
        const ClassComparison comparison(before, after);
        // Equal rises keep the order of the questions: 1.3 and 1.4 both rose by two options.
        QStringList risen;
        for (const QuestionComparison &question : comparison.mostRisen())
            risen.append(QStringLiteral("%1.%2").arg(question.chapter).arg(question.question));
        // Five, and the two tied with the fifth.
        QCOMPARE(risen, (QStringList{"1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7"}));
        const QuestionComparison first = comparison.mostRisen().front();
        QCOMPARE(first.before(), std::optional<double>(0.0));
        QCOMPARE(first.after(), std::optional<double>(100.0));
        QCOMPARE(comparison.mostRisen()[1].difference(), std::optional<double>(75.0));
        // Only the two that fell, the larger fall first.
        const std::vector<QuestionComparison> fallen = comparison.mostFallen();
        // The list is not filled up to five with questions that stayed the same or rose.
        QCOMPARE(fallen.size(), std::size_t(2));
        QCOMPARE(fallen[0].question, 2);
        QCOMPARE(fallen[0].difference(), std::optional<double>(-100.0));
        QCOMPARE(fallen[1].question, 1);
        QCOMPARE(fallen[1].after(), std::optional<double>(75.0));
    }
};

// No widgets are involved, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestClassComparison)
#include "test_class_comparison.moc"
