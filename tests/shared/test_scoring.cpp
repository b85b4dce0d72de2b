/*
 * Checks how an answer record turns into scores, percentages, counts of wholly right questions and
 * German verdict texts. A test that needs answers starts from a fresh record, sets options through
 * RecordFixtures or directly, then asks ChapterScores or the verdict functions. A _data slot
 * supplies the rows for the slot named without that suffix, which runs once per row; its QFETCH
 * names and types must match the columns.
 */
#include "ChapterScores.h"
#include "QuestionCatalogue.h"
#include "RecordFixtures.h"
#include "Verdicts.h"

#include <QTest>

namespace {

// Options per chapter, indexed by chapter - 1. Four make a question, so 148 means 37 questions.
const int OptionCounts[] = {40, 148, 52, 80, 20, 8};

} // namespace

class TestScoring : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void percentages_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("percent");
        // Percentages are cut to whole numbers, not rounded: 39 of 40 is 97.5 and gives 97, 7 of 8
        // is 87.5 and gives 87.
        const int allButOne[] = {97, 99, 98, 98, 95, 87};
        // Each pair is score, then percent. An option left unticked is right where the key has no
        // tick, so the scores here and in allTicked add up to the option count: 10 + 30 = 40 in
        // chapter 1, 79 + 69 = 148 in chapter 2.
        const int noneTicked[][2] = {{10, 25}, {79, 53}, {22, 42}, {34, 42}, {7, 35}, {1, 12}};
        const int allTicked[][2] = {{30, 75}, {69, 46}, {30, 57}, {46, 57}, {13, 65}, {7, 87}};
        for (int c = 1; c <= 6; ++c) {
            const int n = OptionCounts[c - 1];
            QTest::addRow("chapter %d all right", c) << c << QStringLiteral("key") << n << 100;
            QTest::addRow("chapter %d all but one", c) << c << QStringLiteral("key-1") << n - 1 << allButOne[c - 1];
            QTest::addRow("chapter %d none ticked", c)
                << c << QStringLiteral("none") << noneTicked[c - 1][0] << noneTicked[c - 1][1];
            QTest::addRow("chapter %d all ticked", c)
                << c << QStringLiteral("all") << allTicked[c - 1][0] << allTicked[c - 1][1];
            QTest::addRow("chapter %d ticked as 255", c)
                << c << QStringLiteral("all-255") << allTicked[c - 1][0] << allTicked[c - 1][1];
        }
        // 48 wrong options leave 148 - 48 = 100 right; 100 of 148 is about 67.6 percent, cut to
        // 67.
        QTest::addRow("chapter 2 with 100 right") << 2 << QStringLiteral("key-48") << 100 << 67;
    }

    void percentages()
    {
        QFETCH(int, chapter);
        QFETCH(QString, pattern);
        QFETCH(int, score);
        QFETCH(int, percent);

        TAnswerRecord record;
        // The pattern "none" matches neither branch and leaves the fresh record as it is.
        if (pattern.startsWith(QStringLiteral("key"))) {
            RecordFixtures::tickAnswerKey(record, chapter);
            // The number after the hyphen says how many options, counted from 1, are turned wrong:
            // "key-48" spoils options 1 to 48.
            const int wrong = pattern == QStringLiteral("key") ? 0 : pattern.section(u'-', 1).toInt();
            for (int option = 1; option <= wrong; ++option)
                RecordFixtures::answerWrong(record, chapter, option);
        } else if (pattern.startsWith(QStringLiteral("all"))) {
            RecordFixtures::tickAll(record, chapter, true);
            if (pattern == QStringLiteral("all-255")) {
                // Overwrites the byte setTicked stored; the expected score is the same as for
                // "all".
                for (int option = 1; option <= QuestionCatalogue::optionCount(chapter); ++option)
                    record.at(std::size_t(QuestionCatalogue::optionSlot(chapter, option))) = 255;
            }
        }
        record.completionFlags[std::size_t(chapter - 1)] = 2; // any non-zero flag completes

        ChapterScores scores;
        scores.scoreCompletedChapters(record);
        QCOMPARE(int(scores.ChapterScore(chapter)), score);
        QCOMPARE(int(scores.ChapterPercent(chapter)), percent);
    }

    void onlyCompletedChaptersAreScored()
    {
        TAnswerRecord record;
        // Every chapter holds fully right answers, so a 0 can come only from the missing
        // completion flag.
        for (int c = 1; c <= 6; ++c)
            RecordFixtures::tickAnswerKey(record, c);
        record.setCompleted(3, true);

        ChapterScores scores;
        scores.scoreCompletedChapters(record);
        for (int c = 1; c <= 6; ++c)
            QCOMPARE(scores.ChapterPercent(c), c == 3 ? 100u : 0u);
    }

    void chapterSixSteps()
    {
        const unsigned expected[] = {0, 12, 25, 37, 50, 62, 75, 87, 100};
        for (int right = 0; right <= 8; ++right) {
            TAnswerRecord record;
            RecordFixtures::tickAnswerKey(record, 6);
            // With right = 3, options 4 to 8 are turned wrong, and 3 of 8, or 37.5, is expected as
            // 37. ScoreChapter is called directly, so no completion flag is set.
            for (int option = right + 1; option <= 8; ++option)
                RecordFixtures::answerWrong(record, 6, option);
            ChapterScores scores;
            scores.ScoreChapter(6, record);
            QCOMPARE(scores.ChapterPercent(6), expected[right]);
        }
    }

    void scoringReadsOnlyItsOwnSlots()
    {
        // Everything outside chapter 4's range is set; chapter 4 alone is untouched.
        TAnswerRecord record;
        record.reserved.fill(0xFF);
        for (int c : {1, 2, 3, 5, 6})
            RecordFixtures::tickAll(record, c, true);
        ChapterScores scores;
        scores.ScoreChapter(4, record);
        QCOMPARE(int(scores.ChapterScore(4)), 34);
    }

    // What a result has to beat: the percent of ticking every box, as scored above.
    void tickEverything()
    {
        // The same percentages as allTicked in percentages_data; a change to the answer key has to
        // reach both tables.
        const unsigned allTicked[] = {75, 46, 57, 57, 65, 87};
        for (int c = 1; c <= 6; ++c)
            QCOMPARE(ChapterScores::tickEverythingPercent(c), allTicked[c - 1]);
    }

    // A question counts only with all four options right; wrong options in one question
    // cost one question, in two questions two.
    void questionsAllRight_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<QList<int>>("wrongOptions");
        QTest::addColumn<int>("allRight");
        QTest::addRow("chapter 1 as the key") << 1 << QList<int>{} << 10;
        QTest::addRow("chapter 1, a and d of question 1 wrong") << 1 << QList<int>{1, 4} << 9;
        // With four options a question, option 2 falls in question 1 and option 148 in question
        // 37, so 37 - 2 = 35 remain.
        QTest::addRow("chapter 2, questions 1 and 37") << 2 << QList<int>{2, 148} << 35;
        QTest::addRow("chapter 6, every option wrong") << 6 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << 0;
    }

    void questionsAllRight()
    {
        QFETCH(int, chapter);
        QFETCH(QList<int>, wrongOptions);
        QFETCH(int, allRight);
        TAnswerRecord record;
        RecordFixtures::tickAnswerKey(record, chapter);
        for (const int option : wrongOptions)
            RecordFixtures::answerWrong(record, chapter, option);
        QCOMPARE(ChapterScores::questionsAllRight(chapter, record), allRight);
    }

    // Ticking everything answers chapter 6's options 1 to 7 right and option 8 wrong; ticking
    // nothing the other way round.
    void verdicts_data()
    {
        // Options 1 and 8, each with and without a tick, cover the four cases: the verdict depends
        // on tick and key together, the choice text on the tick alone.
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("choice");
        const QString right = QStringLiteral("Richtig beantwortet.");
        QTest::addRow("right tick") << true << 1 << right << QStringLiteral("angekreuzt");
        QTest::addRow("right without a tick") << false << 8 << right << QStringLiteral("nicht angekreuzt");
        QTest::addRow("missing tick") << false << 1
                                      << QStringLiteral("Falsch beantwortet: Diese Antwort war anzukreuzen.")
                                      << QStringLiteral("nicht angekreuzt");
        QTest::addRow("wrong tick") << true << 8
                                    << QStringLiteral("Falsch beantwortet: Diese Antwort war nicht anzukreuzen.")
                                    << QStringLiteral("angekreuzt");
    }

    void verdicts()
    {
        QFETCH(bool, ticked);
        QFETCH(int, option);
        QFETCH(QString, verdict);
        QFETCH(QString, choice);
        TAnswerRecord record;
        RecordFixtures::tickAll(record, 6, ticked);
        QCOMPARE(answerVerdict(6, option, record), verdict);
        QCOMPARE(answerChoice(6, option, record), choice);
    }
};

// This main creates a QCoreApplication only, so the test needs no display. The moc include belongs
// in this file because the Q_OBJECT class is defined here and not in a header.
QTEST_GUILESS_MAIN(TestScoring)
#include "test_scoring.moc"
