/*
 * Compares the lines of the comparison's CSV export, field by field, with figures worked out by
 * hand. Each test builds a before and an after reading, joins them in a ClassComparison and asks
 * for participant or chapter lines. Besides the plain figures, the tests cover readings without a
 * common participant and a filtered reading.
 */
#include "ClassComparison.h"
#include "ComparisonCsv.h"
#include "ComparisonFixtures.h"

#include <QTest>

using namespace ComparisonFixtures;

// The comparison's two CSV files as lines of fields, from the hand-worked readings of
// ComparisonFixtures.h (the figures are worked out in test_class_comparison).
class TestComparisonCsv : public QObject
{
    Q_OBJECT

private:
    // Empty parts are kept, so "0;;;;;0;0" gives seven fields, four of them empty.
    static QStringList split(const char *line) { return QString::fromUtf8(line).split(u';'); }

private Q_SLOTS:
    // Jana's two spellings share one row, shown as in the after reading. Kim has both totals, 70
    // and 68, but no difference, as some chapters are open.
    void participantsBeforeAndAfter()
    {
        const ClassResults before = handWorkedBefore();
        const ClassResults after = handWorkedAfter();
        const QList<QStringList> lines = ComparisonCsv::participantLines(ClassComparison(before, after), {});
        const QList<QStringList> expected{
            split("Datei;Kapitel 1 vorher;Kapitel 1 nachher;Kapitel 2 vorher;Kapitel 2 nachher;Kapitel 3 "
                  "vorher;"
                  "Kapitel 3 nachher;Kapitel 4 vorher;Kapitel 4 nachher;Kapitel 5 vorher;Kapitel 5 nachher;"
                  "Kapitel 6 vorher;Kapitel 6 nachher;Gesamt vorher;Gesamt nachher;Differenz"),
            split("gruppe a/müller jana.dat;40;70;100;90;30;30;0;100;55;45;80;80;60;75;15"),
            split("Kim.dat;61;60;100;100;20;;;;;;;;70;68;"),
            split("Lee.dat;50;50;100;100;50;50;50;50;50;50;50;44;50;47;-3"),
            split("Nur nachher.dat;;;;70;;;;;;;;;;70;"),
            split("Nur vorher.dat;50;;;;;;;;;;;;50;;"),
        };
        QCOMPARE(lines, expected);
    }

    // Chapter 1 pairs Jana, Kim and Lee: 151 ÷ 3 = 50,3 and 180 ÷ 3 = 60,0; the gain is 9,67 ÷
    // (100 − 50,33) = 0,19. In chapter 2 the mean before is already 100, which leaves nothing to
    // divide by, so the gain is empty.
    void chaptersBeforeAndAfter()
    {
        const ClassResults before = handWorkedBefore();
        const ClassResults after = handWorkedAfter();
        const QList<QStringList> lines = ComparisonCsv::chapterLines(ClassComparison(before, after), {});
        const QList<QStringList> expected{
            split("Kapitel;Paare;Vorher;Nachher;Differenz;Lernzuwachs;Besser;Schlechter"),
            split("1;3;50,3;60,0;9,7;0,19;1;1"),
            split("2;3;100,0;96,7;-3,3;;0;1"),
            split("3;2;40,0;40,0;0,0;0,00;0;0"),
            split("4;2;25,0;75,0;50,0;0,67;1;0"),
            split("5;2;52,5;47,5;-5,0;-0,11;0;1"),
            split("6;2;65,0;62,0;-3,0;-0,09;0;1"),
            split("Gesamt;2;55,0;61,0;6,0;0,13;1;1"),
        };
        QCOMPARE(lines, expected);
    }

    void withoutPairsOnlyTheCountsRemain()
    {
        const ClassResults before = handWorkedBefore();
        const ClassResults after =
            reading({participant(QStringLiteral("Neu.dat"), {80, 80, 80, 80, 80, 80}, 80)});
        const QList<QStringList> lines = ComparisonCsv::chapterLines(ClassComparison(before, after), {});
        // The header, six chapters and the total stay even without pairs; means are empty rather
        // than 0,0.
        QCOMPARE(lines.size(), 8);
        for (qsizetype row = 1; row < lines.size(); ++row)
            QCOMPARE(lines.at(row).mid(1), split("0;;;;;0;0"));
    }

    void aFilterIsNamedAboveTheHeader()
    {
        ClassResults before = handWorkedBefore();
        ClassResults after = handWorkedAfter();
        // Set on the after reading only, and in lower case. Kim alone is left, so even Nur
        // vorher.dat from the unfiltered reading has no row.
        after.setFilter({QStringLiteral("kim"), {}});
        const ClassComparison comparison(before, after);
        for (const QList<QStringList> &lines : {ComparisonCsv::participantLines(comparison, after.filter()),
                                                ComparisonCsv::chapterLines(comparison, after.filter())})
            QCOMPARE(lines.constFirst(), QStringList{QStringLiteral("Filter „kim“")});
        QCOMPARE(ComparisonCsv::participantLines(comparison, after.filter()).size(),
                 3); // filter, header, Kim
    }
};

// Only text is compared, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestComparisonCsv)
#include "test_comparison_csv.moc"
