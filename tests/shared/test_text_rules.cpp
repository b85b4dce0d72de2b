/*
 * Tables of input and expected output for the text functions: blank runs in captions, line breaks
 * for display, names derived from an answer file's path, and the check of its extension. The three
 * file name rules differ: detailReportFileName searches the whole path for .dat, pictureFileName
 * replaces the last three characters whatever they are, and isAnswerFileName looks only at the
 * end.
 */
#include "TextRules.h"

#include <QTest>

class TestTextRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void collapseSpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("run of six")
            << QStringLiteral("5. Was sind die Erfolgsfaktoren für Projektarbeit      aus der Praxis?")
            << QStringLiteral("5. Was sind die Erfolgsfaktoren für Projektarbeit aus der Praxis?");
        QTest::addRow("two runs") << QStringLiteral("a  b" "                    " "c")
                                  << QStringLiteral("a b c");
        // The run shrinks to one blank but does not vanish, so the two halves of the word are not
        // joined.
        QTest::addRow("hyphen at a break")
            << QStringLiteral("und Projekt-                      ergebnisstruktur auf?")
            << QStringLiteral("und Projekt- ergebnisstruktur auf?");
        // Nothing is trimmed: a single blank at either end stays, and in the next row a run there
        // shrinks to one.
        QTest::addRow("single blanks kept") << QStringLiteral(" a b ") << QStringLiteral(" a b ");
        QTest::addRow("leading and trailing runs") << QStringLiteral("   a   ") << QStringLiteral(" a ");
        QTest::addRow("tabs untouched") << QStringLiteral("a\t\tb") << QStringLiteral("a\t\tb");
        QTest::addRow("empty") << QString() << QString();
    }

    void collapseSpaces()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(CollapseSpaces(text), expected);
    }

    void captionForDisplay()
    {
        // A run of two or more blanks becomes one line break, and single blanks stay. The :: is
        // needed because this slot has the function's name and would hide it.
        QCOMPARE(::captionForDisplay(QStringLiteral("36. Wie zeigen Sie     zwischen  x")),
                 QStringLiteral("36. Wie zeigen Sie\nzwischen\nx"));
        QCOMPARE(::captionForDisplay(QStringLiteral("1. Was ist ein Lastenheft?")),
                 QStringLiteral("1. Was ist ein Lastenheft?"));
    }

    void detailReportFileName_data()
    {
        QTest::addColumn<QString>("answerFile");
        QTest::addColumn<QString>("expected");
        QTest::addRow("plain") << QStringLiteral("/home/anna/Quorvel.dat")
                               << QStringLiteral("/home/anna/Quorvel-Detail.txt");
        // The search for .dat minds case, so .DAT is kept and the suffix goes after it.
        QTest::addRow("capital extension not cut") << QStringLiteral("/home/anna/Quorvel.DAT")
                                                    << QStringLiteral("/home/anna/Quorvel.DAT-Detail.txt");
        // The cut starts at the first .dat, here in the folder name, and takes the rest of this
        // path with it.
        QTest::addRow("folder named my.data") << QStringLiteral("/home/my.data/Quorvel.dat")
                                              << QStringLiteral("/home/my-Detail.txt");
        QTest::addRow("four-letter extension") << QStringLiteral("/tmp/Ergebnis.data")
                                               << QStringLiteral("/tmp/Ergebnis-Detail.txt");
        QTest::addRow("no extension") << QStringLiteral("/tmp/abc") << QStringLiteral("/tmp/abc-Detail.txt");
        QTest::addRow("short extension") << QStringLiteral("/tmp/Test.da")
                                         << QStringLiteral("/tmp/Test.da-Detail.txt");
        // The cut takes at most 199 characters: from .dat on there are 4 + 200 = 204, so the last
        // 5 survive, which tail.right(5) supplies.
        const QString tail(200, u'x');
        QTest::addRow("cut is 199 characters long")
            << QStringLiteral("/a/b.dat") + tail << QStringLiteral("/a/b") + tail.right(5) + QStringLiteral("-Detail.txt");
    }

    void detailReportFileName()
    {
        QFETCH(QString, answerFile);
        QFETCH(QString, expected);
        QCOMPARE(::detailReportFileName(answerFile), expected);
    }

    void pictureFileName_data()
    {
        QTest::addColumn<QString>("answerFile");
        QTest::addColumn<QString>("expected");
        QTest::addRow("dat") << QStringLiteral("/x/Quorvel.dat") << QStringLiteral("/x/Quorvel.jpg");
        QTest::addRow("capital DAT") << QStringLiteral("/x/Q.DAT") << QStringLiteral("/x/Q.jpg");
        // Only the last three characters go: .data loses "ata" and keeps .d, giving .djpg. No full
        // stop is added, so in the rows below .da becomes plain jpg.
        QTest::addRow("four letters") << QStringLiteral("/x/Ergebnis.data") << QStringLiteral("/x/Ergebnis.djpg");
        QTest::addRow("no extension") << QStringLiteral("/Daten/abc") << QStringLiteral("/Daten/jpg");
        QTest::addRow("two-letter extension") << QStringLiteral("/x/Test.da") << QStringLiteral("/x/Testjpg");
        QTest::addRow("shorter than the cut") << QStringLiteral("ab") << QStringLiteral("jpg");
        QTest::addRow("already jpg") << QStringLiteral("/x/answers.jpg") << QStringLiteral("/x/answers.jpg");
    }

    void pictureFileName()
    {
        QFETCH(QString, answerFile);
        QFETCH(QString, expected);
        QCOMPARE(::pictureFileName(answerFile), expected);
    }

    // Both spellings of a name, the program's and the system's bytes, follow the one rule.
    void isAnswerFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("answerFile");
        // The last four characters must be .dat in any mix of case, unlike the search in
        // detailReportFileName. The extension alone is enough; "dat" without its full stop is not.
        QTest::addRow("dat") << QStringLiteral("/x/Quorvel.dat") << true;
        QTest::addRow("any case") << QStringLiteral("Quorvel.DaT") << true;
        QTest::addRow("only the extension") << QStringLiteral(".dat") << true;
        QTest::addRow("dat inside the name") << QStringLiteral("/x/my.data/Bericht.pdf") << false;
        QTest::addRow("longer extension") << QStringLiteral("Quorvel.data") << false;
        QTest::addRow("no full stop") << QStringLiteral("Quorveldat") << false;
        QTest::addRow("too short") << QStringLiteral("dat") << false;
    }

    void isAnswerFileName()
    {
        QFETCH(QString, name);
        QFETCH(bool, answerFile);
        QCOMPARE(::isAnswerFileName(name), answerFile);
        // The byte array from toUtf8 lives until the call is over, so the view stays valid while
        // it is read.
        QCOMPARE(::isAnswerFileName(QByteArrayView(name.toUtf8())), answerFile);
    }
};

QTEST_GUILESS_MAIN(TestTextRules)
#include "test_text_rules.moc"
