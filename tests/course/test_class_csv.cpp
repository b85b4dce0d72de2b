#include "ClassCsv.h"
#include "ClassFixtures.h"
#include "ClassResults.h"
#include "CsvText.h"
#include "TestFiles.h"

#include <QTemporaryDir>
#include <QtTest>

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
        QCOMPARE(lines.first(), (QStringList{"Kapitel", "Frage", "Antwort", "Ankreuzen", "Teilnehmer",
                                             "Richtig", "Anteil"}));
        // Chapter 1, question 1 (key a, c, d): nobody confirmed it, so no share.
        QCOMPARE(lines.at(1), (QStringList{"1", "1", "a", "ja", "0", "0", ""}));
        QCOMPARE(lines.at(2), (QStringList{"1", "1", "b", "nein", "0", "0", ""}));
        const QList<QStringList> chapter6 = lines.mid(lines.size() - 8);
        const QList<QStringList> expected{
            {"6", "1", "a", "ja", "3", "2", "66"}, {"6", "1", "b", "ja", "3", "2", "66"},
            {"6", "1", "c", "ja", "3", "1", "33"}, {"6", "1", "d", "ja", "3", "1", "33"},
            {"6", "2", "a", "ja", "3", "2", "66"}, {"6", "2", "b", "ja", "3", "2", "66"},
            {"6", "2", "c", "ja", "3", "2", "66"}, {"6", "2", "d", "nein", "3", "2", "66"},
        };
        QCOMPARE(chapter6, expected);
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
