#include "ChapterScores.h"
#include "QuestionCatalogue.h"
#include "RecordFixtures.h"

#include <QTest>

namespace {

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
        const int allButOne[] = {97, 99, 98, 98, 95, 87};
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
        QTest::addRow("chapter 2 with 100 right") << 2 << QStringLiteral("key-48") << 100 << 67;
    }

    void percentages()
    {
        QFETCH(int, chapter);
        QFETCH(QString, pattern);
        QFETCH(int, score);
        QFETCH(int, percent);

        TAnswerRecord record;
        if (pattern.startsWith(QStringLiteral("key"))) {
            RecordFixtures::tickAnswerKey(record, chapter);
            const int wrong = pattern == QStringLiteral("key") ? 0 : pattern.section(u'-', 1).toInt();
            for (int option = 1; option <= wrong; ++option)
                RecordFixtures::answerWrong(record, chapter, option);
        } else if (pattern.startsWith(QStringLiteral("all"))) {
            RecordFixtures::tickAll(record, chapter, true);
            if (pattern == QStringLiteral("all-255")) {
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
};

QTEST_GUILESS_MAIN(TestScoring)
#include "test_scoring.moc"
