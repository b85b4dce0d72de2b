#include "ChapterSpread.h"
#include "ClassFixtures.h"
#include "ItemAnalysis.h"
#include "ParticipantResult.h"
#include "QuestionCatalogue.h"

#include <QTest>

using ClassFixtures::chapter6With;

namespace {

// The class worked by hand below. Chapter 6, question 1 (a-d to tick), question 2 (a-c):
//   anna  ticks everything:       q1 4 right, q2 3 right, score 7, 87 %
//   bernd ticks nothing:          q1 0 right, q2 1 right, score 1, 12 %
//   carla ticks 1a 1b 2a 2b 2c:   q1 2 right, q2 4 right, score 6, 75 %
std::vector<ParticipantResult> handWorkedClass()
{
    return {scoreParticipant(QStringLiteral("anna.dat"), chapter6With({1, 2, 3, 4, 5, 6, 7, 8})),
            scoreParticipant(QStringLiteral("bernd.dat"), chapter6With({})),
            scoreParticipant(QStringLiteral("carla.dat"), chapter6With({1, 2, 5, 6, 7}))};
}

} // namespace

class TestItemStatistics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void participantScores_data()
    {
        QTest::addColumn<TAnswerRecord>("record");
        QTest::addColumn<QList<int>>("percent"); // chapters 1 to 6, -1 where open
        QTest::addColumn<int>("confirmed");
        QTest::addColumn<int>("total");

        QTest::addRow("nothing confirmed")
            << TAnswerRecord{} << QList<int>{-1, -1, -1, -1, -1, -1} << 0 << -1;
        QTest::addRow("chapter 6 all ticked")
            << chapter6With({1, 2, 3, 4, 5, 6, 7, 8}) << QList<int>{-1, -1, -1, -1, -1, 87} << 1 << 87;
        // Chapter 5 confirmed untouched: its 7 options to leave clear are right (35 %).
        // Total: (7 + 7) right of 20 + 8 options = 50 %.
        TAnswerRecord twoChapters = chapter6With({1, 2, 3, 4, 5, 6, 7, 8});
        twoChapters.setCompleted(5, true);
        QTest::addRow("chapters 5 and 6") << twoChapters << QList<int>{-1, -1, -1, -1, 35, 87} << 2 << 50;
        // Ticks in a chapter that was not confirmed count nowhere; a flag of 255 confirms.
        TAnswerRecord flag255 = chapter6With({1});
        flag255.completionFlags[5] = 255;
        flag255.setTicked(41, true);
        QTest::addRow("open chapter's ticks ignored")
            << flag255 << QList<int>{-1, -1, -1, -1, -1, 25} << 1 << 25;
    }

    void participantScores()
    {
        QFETCH(TAnswerRecord, record);
        QFETCH(QList<int>, percent);
        QFETCH(int, confirmed);
        QFETCH(int, total);
        const ParticipantResult result = scoreParticipant(QStringLiteral("x.dat"), record);
        for (int chapter = 1; chapter <= 6; ++chapter)
            QCOMPARE(result.chapterPercent(chapter), percent.at(chapter - 1));
        QCOMPARE(int(result.confirmedCount), confirmed);
        QCOMPARE(int(result.total), total);
    }

    void handWorkedQuestions()
    {
        ItemAnalysis items;
        for (const ParticipantResult &result : handWorkedClass())
            items.add(result);
        // Someone who did not confirm chapter 6 does not count for it, whatever they ticked.
        TAnswerRecord open = chapter6With({1, 2, 3, 4});
        open.setCompleted(6, false);
        items.add(scoreParticipant(QStringLiteral("dora.dat"), open));

        QCOMPARE(items.participants(6), 3);
        QCOMPARE(items.participants(1), 0);

        const QuestionStatistics q1 = items.question(6, 1);
        QCOMPARE(q1.right, (std::array<int, 4>{2, 2, 1, 1}));
        QCOMPARE(q1.share(0), std::optional<int>(66)); // 200 / 3, remainder dropped
        QCOMPARE(q1.share(2), std::optional<int>(33));
        QCOMPARE(*q1.facility(), 50.0); // 6 of 12
        // x = 4, 0, 2 against the rest y = 3, 1, 4: Sxy = 4, Sxx = 8, Syy = 42/9.
        QVERIFY(q1.discrimination);
        QVERIFY(qAbs(*q1.discrimination - 4.0 / std::sqrt(8.0 * 42.0 / 9.0)) < 1e-12);

        const QuestionStatistics q2 = items.question(6, 2);
        QCOMPARE(q2.right, (std::array<int, 4>{2, 2, 2, 2}));
        QVERIFY(qAbs(*q2.facility() - 200.0 / 3.0) < 1e-12);

        const QuestionStatistics unanswered = items.question(1, 1);
        QCOMPARE(unanswered.participants, 0);
        QCOMPARE(unanswered.share(0), std::nullopt);
        QCOMPARE(unanswered.facility(), std::nullopt);
        QCOMPARE(unanswered.discrimination, std::nullopt);
    }

    void discriminationSignAndDegenerateCases_data()
    {
        QTest::addColumn<QList<QList<int>>>("ticks"); // per participant, options of chapter 6
        QTest::addColumn<double>("expected");         // NaN: undefined
        // Whoever gets question 1 right gets the rest wrong, and the other way round: r = -1.
        QTest::addRow("inverse") << QList<QList<int>>{{5, 6, 7}, {1, 2, 3, 4, 8}} << -1.0;
        // Everyone has the same question score: no variance, no index.
        QTest::addRow("question never varies") << QList<QList<int>>{{1, 2, 3, 4}, {1, 2, 3, 4, 5}} << qQNaN();
        QTest::addRow("single participant") << QList<QList<int>>{{1, 2}} << qQNaN();
    }

    void discriminationSignAndDegenerateCases()
    {
        QFETCH(QList<QList<int>>, ticks);
        QFETCH(double, expected);
        ItemAnalysis items;
        for (const QList<int> &options : ticks) {
            TAnswerRecord record;
            for (int option : options)
                record.setTicked(std::size_t(QuestionCatalogue::optionSlot(6, option)), true);
            record.setCompleted(6, true);
            items.add(scoreParticipant(QStringLiteral("x.dat"), record));
        }
        const auto discrimination = items.question(6, 1).discrimination;
        if (qIsNaN(expected))
            QCOMPARE(discrimination, std::nullopt);
        else
            QVERIFY2(discrimination && qAbs(*discrimination - expected) < 1e-12,
                     qPrintable(QString::number(discrimination.value_or(99))));
    }

    void removingUndoesAdding()
    {
        const auto all = handWorkedClass();
        ItemAnalysis items;
        ChapterSpread spread;
        for (const auto &result : all) {
            items.add(result);
            spread.add(result);
        }
        items.remove(all[2]);
        spread.remove(all[2]);

        ItemAnalysis fresh;
        ChapterSpread freshSpread;
        for (int i = 0; i < 2; ++i) {
            fresh.add(all[std::size_t(i)]);
            freshSpread.add(all[std::size_t(i)]);
        }
        for (int question = 1; question <= 2; ++question) {
            QCOMPARE(items.question(6, question).right, fresh.question(6, question).right);
            QCOMPARE(items.question(6, question).discrimination, fresh.question(6, question).discrimination);
        }
        QCOMPARE(spread.figures(6).median, freshSpread.figures(6).median);
        QCOMPARE(spread.figures(6).count, 2);
    }

    void boxFigures()
    {
        ChapterSpread spread;
        for (const auto &result : handWorkedClass())
            spread.add(result);
        // 12, 75, 87: quartiles at ranks 0.5 and 1.5 between neighbours.
        const BoxFigures box = spread.figures(6);
        QCOMPARE(box.count, 3);
        QCOMPARE(box.minimum, 12.0);
        QCOMPARE(box.lowerQuartile, 43.5);
        QCOMPARE(box.median, 75.0);
        QCOMPARE(box.upperQuartile, 81.0);
        QCOMPARE(box.maximum, 87.0);
        QCOMPARE(spread.figures(1).count, 0);
    }
};

QTEST_GUILESS_MAIN(TestItemStatistics)
#include "test_item_statistics.moc"
