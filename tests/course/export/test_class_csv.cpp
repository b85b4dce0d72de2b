#include "ClassCsv.h"
#include "ClassFixtures.h"
#include "ClassResults.h"
#include "CsvText.h"
#include "QuestionCatalogue.h"
#include "TestFiles.h"
#include "TextRules.h"

#include <QTemporaryDir>

#include <QTest>

using ClassFixtures::chapter6With;

class TestClassCsv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fieldQuoting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::addRow("plain") << "anna/quiz.dat"
                               << "anna/quiz.dat";
        QTest::addRow("empty") << ""
                               << "";
        QTest::addRow("comma stays") << "a,b"
                                     << "a,b";
        QTest::addRow("separator") << "a;b.dat"
                                   << "\"a;b.dat\"";
        QTest::addRow("quote doubled") << "say \"hi\""
                                       << "\"say \"\"hi\"\"\"";
        QTest::addRow("line feed") << "two\nlines"
                                   << "\"two\nlines\"";
        QTest::addRow("carriage return") << "cr\r"
                                         << "\"cr\r\"";
    }

    void fieldQuoting()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(CsvText::field(text), field);
    }

    // Names a spreadsheet would run as a formula stay text; figures, even negative ones, and
    // names with such a character further in stay as they are.
    void formulaLikeTextIsKeptText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::addRow("equals") << "=HYPERLINK(\"x\").dat" << "'=HYPERLINK(\"x\").dat";
        QTest::addRow("plus") << "+49 anna.dat" << "'+49 anna.dat";
        QTest::addRow("minus") << "-1+1.dat" << "'-1+1.dat";
        QTest::addRow("at") << "@SUMME(A1).dat" << "'@SUMME(A1).dat";
        QTest::addRow("tab") << "\t=1+1.dat" << "'\t=1+1.dat";
        QTest::addRow("carriage return") << "\r=1+1.dat" << "'\r=1+1.dat";
        QTest::addRow("inside") << "a=b+c.dat" << "a=b+c.dat";
        QTest::addRow("empty") << "" << "";
    }

    void formulaLikeTextIsKeptText()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(CsvText::asText(text), field);
    }

    void documentBytes()
    {
        const QByteArray bytes = CsvText::document(
            {{QStringLiteral("Datei"), QStringLiteral("Größe")}, {QStringLiteral("ä;ö.dat"), QString()}});
        QCOMPARE(bytes, QByteArray("\xEF\xBB\xBF"
                                   "Datei;Gr\xC3\xB6\xC3\x9F"
                                   "e\r\n"
                                   "\"\xC3\xA4;\xC3\xB6.dat\";\r\n"));
    }

    void tableLines()
    {
        ClassResults results;
        TAnswerRecord twoChapters = chapter6With({1, 2, 3, 4, 5, 6, 7, 8});
        twoChapters.setCompleted(5, true);
        results.append(scoreParticipant(QStringLiteral("zora.dat"), twoChapters));
        results.append(scoreParticipant(QStringLiteral("sub/a;b.dat"), TAnswerRecord{}));
        results.append(scoreParticipant(QStringLiteral("bernd.dat"), chapter6With({})));

        const QList<QStringList> lines = ClassCsv::tableLines(results);
        const QList<QStringList> expected{
            {"Datei", "Kapitel 1", "Kapitel 2", "Kapitel 3", "Kapitel 4", "Kapitel 5", "Kapitel 6",
             "Bearbeitet", "Gesamt"},
            {"bernd.dat", "", "", "", "", "", "12", "1", "12"},
            {"sub/a;b.dat", "", "", "", "", "", "", "0", ""},
            {"zora.dat", "", "", "", "", "35", "87", "2", "50"},
        };
        QCOMPARE(lines, expected);
        QVERIFY(CsvText::document(lines).contains("\r\n\"sub/a;b.dat\";;;;;;;0;\r\n"));
    }

    // File names in German order; a name beginning like a formula is written as text.
    void tableLinesSortNamesAsGermanReadersDo()
    {
        ClassResults results;
        for (const char *name : {"Zora.dat", "teil10.dat", "Öl.dat", "anna.dat", "teil2.dat", "Otto.dat",
                                 "=1+1.dat", "Bernd.dat"})
            results.append(scoreParticipant(QString::fromUtf8(name), chapter6With({})));
        QStringList files;
        for (const QStringList &line : ClassCsv::tableLines(results).mid(1))
            files.append(line.first());
        QCOMPARE(files, (QStringList{"'=1+1.dat", "anna.dat", "Bernd.dat", "Öl.dat", "Otto.dat", "teil2.dat",
                                     "teil10.dat", "Zora.dat"}));
    }

    void itemLines()
    {
        // The class of the item statistics test: 87, 12 and 75 % in chapter 6.
        ClassResults results;
        results.append(scoreParticipant(QStringLiteral("anna.dat"), chapter6With({1, 2, 3, 4, 5, 6, 7, 8})));
        results.append(scoreParticipant(QStringLiteral("bernd.dat"), chapter6With({})));
        results.append(scoreParticipant(QStringLiteral("carla.dat"), chapter6With({1, 2, 5, 6, 7})));

        const QList<QStringList> lines = ClassCsv::itemLines(results);
        QCOMPARE(lines.size(), 1 + 348);
        QCOMPARE(lines.first(),
                 (QStringList{"Kapitel", "Frage", "Antwort", "Ankreuzen", "Teilnehmer", "Richtig", "Anteil",
                              "Angekreuzt", "Angekreuzt oben", "Angekreuzt unten", "Lösungsquote", "Ganz richtig",
                              "Trennschärfe", "Hinweis", "Fragetext", "Antworttext"}));
        // The first seven columns as before; the question's figures repeated on its four rows.
        const auto figures = [](const QStringList &line) { return line.mid(0, 14); };
        // Chapter 1, question 1 (key a, c, d): nobody confirmed it, so no figures.
        QCOMPARE(figures(lines.at(1)), (QStringList{"1", "1", "a", "ja", "0", "0", "", "", "", "", "", "", "", ""}));
        QCOMPARE(figures(lines.at(2)), (QStringList{"1", "1", "b", "nein", "0", "0", "", "", "", "", "", "", "", ""}));
        // Three participants: g = 0, no groups. Lösungsquote 6 of 12 and 8 of 12; Ganz richtig
        // anna in question 1, carla in question 2; Trennschärfe 4 ÷ √(8 × 42 ÷ 9) = 0,65 in
        // both (fewer than ten participants: no hint).
        const QList<QStringList> chapter6 = lines.mid(lines.size() - 8);
        const QList<QStringList> expected{
            {"6", "1", "a", "ja", "3", "2", "66", "66", "", "", "50,0", "33", "0,65", ""},
            {"6", "1", "b", "ja", "3", "2", "66", "66", "", "", "50,0", "33", "0,65", ""},
            {"6", "1", "c", "ja", "3", "1", "33", "33", "", "", "50,0", "33", "0,65", ""},
            {"6", "1", "d", "ja", "3", "1", "33", "33", "", "", "50,0", "33", "0,65", ""},
            {"6", "2", "a", "ja", "3", "2", "66", "66", "", "", "66,7", "33", "0,65", ""},
            {"6", "2", "b", "ja", "3", "2", "66", "66", "", "", "66,7", "33", "0,65", ""},
            {"6", "2", "c", "ja", "3", "2", "66", "66", "", "", "66,7", "33", "0,65", ""},
            // d is to be left clear: right twice, ticked once (anna).
            {"6", "2", "d", "nein", "3", "2", "66", "33", "", "", "66,7", "33", "0,65", ""},
        };
        QList<QStringList> actual;
        for (const QStringList &line : chapter6)
            actual.append(figures(line));
        QCOMPARE(actual, expected);
        // Texts as the quiz shows them, runs of blanks collapsed.
        QCOMPARE(chapter6.at(0).at(14), CollapseSpaces(QuestionCatalogue::quizCaption(6, 1)));
        QCOMPARE(chapter6.at(7).at(15), CollapseSpaces(QuestionCatalogue::optionCaption(6, 8)));
        for (const QStringList &line : chapter6)
            QVERIFY(!line.at(14).contains(QStringLiteral("  ")) && !line.at(15).isEmpty());
    }

    // The trainer's key: every option of the catalogue with its verdict and why, the texts
    // as the quiz shows them, each option's explanation beside its own tick.
    void keyLines()
    {
        const QList<QStringList> lines = ClassCsv::keyLines();
        QCOMPARE(lines.size(), 1 + 348);
        QCOMPARE(lines.first(), (QStringList{"Kapitel", "Frage", "Antwort", "Fragetext", "Antworttext", "Ankreuzen",
                                             "Erklärung"}));
        const QString explanation = QStringLiteral("Trifft zu: Projektaufgaben verlangen in der Regel Wissen aus "
                                                   "mehreren Fachgebieten; deshalb arbeiten in Projekten meist "
                                                   "Fachleute aus verschiedenen Bereichen zusammen.");
        QCOMPARE(lines.at(1), (QStringList{"1", "1", "a", "1. Was haben Projekte gemeinsam?",
                                           "Interdisziplinäres Arbeiten", "ja", explanation}));
        // A caption that breaks its line on screen with a run of blanks has one blank here.
        QCOMPARE(lines.at(1 + 4 * 4).mid(0, 4),
                 (QStringList{"1", "5", "a", "5. Was sind die Erfolgsfaktoren für Projektarbeit aus der Praxis?"}));
        QCOMPARE(lines.constLast().mid(0, 3), (QStringList{"6", "2", "d"}));
        for (qsizetype row = 1; row < lines.size(); ++row) {
            const QStringList &line = lines.at(row);
            QCOMPARE(line.size(), 7);
            QCOMPARE(line.at(2), QString(QChar(char16_t(u'a' + (row - 1) % 4))));
            const QString verdict = line.at(5) == QStringLiteral("ja") ? QStringLiteral("Trifft zu: ")
                                                                       : QStringLiteral("Trifft nicht zu: ");
            QVERIFY2(line.at(6).startsWith(verdict), qPrintable(line.join(u';')));
            for (const QString &field : line)
                QVERIFY2(!field.isEmpty() && !field.contains(QStringLiteral("  ")), qPrintable(line.join(u';')));
        }
        // The explanation holds the separator, so the file quotes it.
        QVERIFY(CsvText::document(lines).contains("\r\n1;1;a;1. Was haben Projekte gemeinsam?;Interdisziplin\xC3\xA4res "
                                                  "Arbeiten;ja;\"Trifft zu: Projektaufgaben verlangen in der Regel "
                                                  "Wissen aus mehreren Fachgebieten; deshalb arbeiten"));
    }

    void chapterLinesAndTheFilterLine()
    {
        ClassResults results;
        results.append(scoreParticipant(QStringLiteral("anna.dat"), chapter6With({1, 2, 3, 4, 5, 6, 7, 8})));
        results.append(scoreParticipant(QStringLiteral("bernd.dat"), chapter6With({})));
        results.append(scoreParticipant(QStringLiteral("carla.dat"), chapter6With({1, 2, 5, 6, 7})));
        const QList<QStringList> lines = ClassCsv::chapterLines(results);
        QCOMPARE(lines.size(), 1 + 7);
        QCOMPARE(lines.first(), (QStringList{"Kapitel", "Teilnehmer", "Mittelwert", "Median", "Standardabweichung",
                                             "Alpha", "Messfehler"}));
        QCOMPARE(lines.at(1), (QStringList{"1", "0", "", "", "", "", ""}));
        // 87, 12 and 75 %: deviation 40,29; alpha 2 × (1 − (8/3 + 14/9) ÷ (62/3)) = 0,77;
        // error 40,29 × √(1 − 0,774) = 19,1.
        QCOMPARE(lines.at(6), (QStringList{"6", "3", "58,0", "75,0", "40,3", "0,77", "19,1"}));
        QCOMPARE(lines.at(7), (QStringList{"Gesamt", "0", "", "", "", "", ""}));

        // A filter is named above the header of every export, and selects their rows.
        results.setFilter({QStringLiteral("ANNA"), {}});
        for (const QList<QStringList> &filtered :
             {ClassCsv::tableLines(results), ClassCsv::itemLines(results), ClassCsv::chapterLines(results)})
            QCOMPARE(filtered.first(), QStringList{QStringLiteral("Filter „ANNA“")});
        QCOMPARE(ClassCsv::tableLines(results).size(), 1 + 1 + 1);
        QCOMPARE(ClassCsv::chapterLines(results).at(1 + 1 + 5).at(1), QStringLiteral("1")); // chapter 6
    }

    // Per group, in the order of the group choice, then the files in the class folder itself;
    // each figure as the chapter lines define it, over the group's files the filter takes.
    void groupLinesPerGroupAndChapter()
    {
        ClassResults results;
        results.append(scoreParticipant(QStringLiteral("A/anna.dat"), chapter6With({1, 2, 3, 4, 5, 6, 7, 8})));
        results.append(scoreParticipant(QStringLiteral("bernd.dat"), chapter6With({})));
        results.append(scoreParticipant(QStringLiteral("A/carla.dat"), chapter6With({1, 2, 5, 6, 7})));
        results.append(scoreParticipant(QStringLiteral("B/dora.dat"), TAnswerRecord())); // nothing confirmed
        const QList<QStringList> lines = ClassCsv::groupLines(results);
        QCOMPARE(lines.size(), 1 + 3 * 7);
        QCOMPARE(lines.first(), (QStringList{"Gruppe", "Kapitel", "Teilnehmer", "Mittelwert", "Median",
                                             "Standardabweichung", "Alpha", "Messfehler"}));
        QStringList order;
        for (qsizetype line = 1; line < lines.size(); ++line)
            order.append(lines.at(line).at(0) + u' ' + lines.at(line).at(1));
        QCOMPARE(order.mid(0, 7), (QStringList{"A 1", "A 2", "A 3", "A 4", "A 5", "A 6", "A Gesamt"}));
        QCOMPARE(order.at(7), QStringLiteral("B 1"));
        QCOMPARE(order.at(20), QStringLiteral("(ohne Gruppe) Gesamt"));
        // A: 87 and 75 %; deviation 12 ÷ √2 = 8,49; question scores 4 and 3, 2 and 4: alpha
        // 2 × (1 − (2 + 0,5) ÷ 0,5) = −8, which counts as 0 in the error: 8,49 × √1 = 8,5.
        QCOMPARE(lines.at(6), (QStringList{"A", "6", "2", "81,0", "81,0", "8,5", "-8,00", "8,5"}));
        QCOMPARE(lines.at(7), (QStringList{"A", "Gesamt", "0", "", "", "", "", ""}));
        QCOMPARE(lines.at(7 + 6), (QStringList{"B", "6", "0", "", "", "", "", ""}));
        // bernd alone: 12 %, no spread of one.
        QCOMPARE(lines.at(14 + 6), (QStringList{"(ohne Gruppe)", "6", "1", "12,0", "12,0", "", "", ""}));

        // The filter narrows the files first and is named above the header.
        results.setFilter({QStringLiteral("ANNA"), {}});
        const QList<QStringList> filtered = ClassCsv::groupLines(results);
        QCOMPARE(filtered.first(), QStringList{QStringLiteral("Filter „ANNA“")});
        QCOMPARE(filtered.at(1 + 6), (QStringList{"A", "6", "1", "87,0", "87,0", "", "", ""}));
        QCOMPARE(filtered.at(1 + 14 + 6).at(2), QStringLiteral("0"));
    }

    void failedWriteLeavesNoCutOffFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("table.csv"));
        const QList<QStringList> lines(200, QStringList{QStringLiteral("anna.dat"), QStringLiteral("100")});
        {
            // The disk "fills up" after 100 bytes.
            TestFiles::FileSizeLimit limit(100);
            QVERIFY(!ClassCsv::write(path, lines));
        }
        QVERIFY(QDir(dir.path()).isEmpty());

        // Over an earlier export, the earlier one stays whole.
        QVERIFY(ClassCsv::write(path, {{QStringLiteral("earlier")}}));
        {
            TestFiles::FileSizeLimit limit(100);
            QVERIFY(!ClassCsv::write(path, lines));
        }
        QCOMPARE(TestFiles::readBytes(path), QByteArray("\xEF\xBB\xBF"
                                                        "earlier\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("table.csv")});
    }
};

QTEST_GUILESS_MAIN(TestClassCsv)
#include "test_class_csv.moc"
