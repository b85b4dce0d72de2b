/*
 * Pins the text of the detail report: the lines chapterReportLines builds from an answer record,
 * the fixed header, and the bytes a line becomes. The tests that need answers each set up their
 * own record, so no state passes between them.
 */
#include "QuestionCatalogue.h"
#include "RecordFixtures.h"
#include "ReportLines.h"
#include "TestBytes.h"

#include <QTest>

class TestReportLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chapterSixUntickedByteForByte()
    {
        // An untouched record has nothing ticked, so the options the key wants ticked are listed:
        // 1 to 7 of 8, hence a to d under question 1 but no d under question 2.
        const QByteArray expected = "Fragen zu Kapitel 6: PM-Software-Werkzeuge\r\n"
                                    "1. Beschreiben Sie einen modernen DV-Arbeitsplatz einer Projektleitung\r\n"
                                    "Antwort a\r\nAntwort b\r\nAntwort c\r\nAntwort d\r\n"
                                    "\r\n"
                                    "2. Wie sollte die Ablage des Projektes gegliedert sein?\r\n"
                                    "Antwort a\r\nAntwort b\r\nAntwort c\r\n"
                                    "\r\n";
        QCOMPARE(TestBytes::ofReportLines(chapterReportLines(6, TAnswerRecord{})), expected);
    }

    void header()
    {
        QCOMPARE(TestBytes::ofReportLines(detailReportHeader()),
                 QByteArray("Folgende Fragen sind bitte nochmals zu bedenken.\r\n"
                            "Gehen Sie bitte den Quorvel anhand dieser Auflistung\r\n"
                            "nochmal durch.\r\n"
                            "\r\n"));
    }

    void windows1252()
    {
        // The literal is split after \xDC because a hex escape takes in every hex digit that
        // follows, and b and e are hex digits.
        QCOMPARE(reportLineBytes(QStringLiteral("Über Maß – „gut“ €")),
                 QByteArray("\xDC" "ber Ma\xDF \x96 \x84gut\x93 \x80\r\n"));
        // A character that Windows-1252 lacks becomes a question mark; the line end still follows.
        QCOMPARE(reportLineBytes(QStringLiteral("日")), QByteArray("?\r\n"));
    }

    void everyQuestionBlockEndsEmpty()
    {
        // Fully right answers leave only caption and empty line per question.
        for (int chapter = 1; chapter <= 6; ++chapter) {
            TAnswerRecord record;
            RecordFixtures::tickAnswerKey(record, chapter);
            const QStringList lines = chapterReportLines(chapter, record);
            // One heading plus two lines a question puts caption q at index 2q - 1 and its empty
            // line at 2q: chapter 6 has 5 lines, with question 2 at 3 and 4.
            QCOMPARE(lines.size(), 1 + 2 * QuestionCatalogue::questionCount(chapter));
            for (int q = 1; q <= QuestionCatalogue::questionCount(chapter); ++q) {
                QVERIFY(lines[2 * q - 1].startsWith(QString::number(q) + QStringLiteral(". ")));
                QVERIFY(!lines[2 * q - 1].contains(QStringLiteral("  ")));
                QCOMPARE(lines[2 * q], QString());
            }
        }
    }

    void wrongOptionsListedInLetterOrder()
    {
        TAnswerRecord record;
        record.at(81) = 255; // chapter 2 question 1 a: right (key a, c)
        record.at(82) = 2;   // b: wrong, ticked
        // c: wrong, unticked; d: right, unticked
        const QStringList lines = chapterReportLines(2, record);
        QCOMPARE(lines.mid(0, 5), (QStringList{QStringLiteral("Fragen zu Kapitel 2: Projektstart"),
                                               QStringLiteral("1. Was ist ein Lastenheft?"),
                                               QStringLiteral("Antwort b"), QStringLiteral("Antwort c"),
                                               QString()}));
        // Wrong answers in earlier questions add lines, so question 36 is searched for. A miss
        // gives -1, and the next check ends the test before that is used as an index.
        const qsizetype q36 = lines.indexOf(QRegularExpression(QStringLiteral("^36\\. .*")));
        QVERIFY(q36 > 0);
        QVERIFY(lines[q36].endsWith(QStringLiteral("Projekt- ergebnisstruktur auf?")));
    }
};

QTEST_GUILESS_MAIN(TestReportLines)
#include "test_report_lines.moc"
