/*
 * Tests the parser for the catalogue's chapter files and the build tool that compiles those files
 * into one source file. A small well-formed question serves as the base: it is read as it stands
 * first, then the data rows damage it or ask too much of it, and state the line and a part of the
 * message expected. The last test runs the tool as a process on copies of the six chapter files,
 * once intact and once with one broken, and looks at exit code, error output and output file.
 */
#include "CatalogueSource.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One well-formed question; the cases below break it one way each.
const QByteArray WellFormed = "# Anmerkung\n"
                              "\n"
                              "Frage: 1. Was gilt?     Zweite Zeile\n"
                              "Auswertung: 1. Was gilt?   Zweite Zeile\n"
                              "[x] Erste Antwort\n"
                              "    Trifft zu: Weil sie gilt.\n"
                              "[ ] Zweite Antwort\n"
                              "    Trifft nicht zu: \n"
                              "[x] Dritte Antwort\n"
                              "\tTrifft zu:\n"
                              "[ ] Vierte Antwort\n"
                              "    Trifft nicht zu: Sie gehört woandershin, 5 €.\n";

// Returns a changed copy; WellFormed itself stays as it is for the other rows.
// QByteArray::replace() exchanges every occurrence, so the text to replace has to be long enough
// to hit just the intended place.
QByteArray replaced(const QByteArray &from, const QByteArray &to)
{
    QByteArray text = WellFormed;
    // A pattern that does not occur would hand back the well-formed text unchanged, and the row
    // would test nothing.
    Q_ASSERT(text.contains(from));
    return text.replace(from, to);
}

} // namespace

// The parser tests work on bytes in memory; buildStepRefusesABrokenFile() alone touches files.
class TestCatalogueSource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsEveryPart()
    {
        // A byte order mark and CRLF line ends must give the same result as the plain text, so no
        // carriage return may end up in a caption or an option.
        const QByteArray windowsStyle = "\xEF\xBB\xBF" + QByteArray(WellFormed).replace("\n", "\r\n");
        for (const QByteArray &bytes : {WellFormed, windowsStyle}) {
            const ChapterSource source = parseChapterSource(bytes, 1);
            // value(0) returns a default problem where the list is empty, so the message can be
            // formed even when there is nothing to report.
            QVERIFY2(source.problems.isEmpty(), qPrintable(source.problems.value(0).message));
            // Has to stand before front(): a failed comparison leaves the function, so an empty
            // list is not accessed.
            QCOMPARE(source.questions.size(), 1);
            const QuestionSource &question = source.questions.front();
            QCOMPARE(question.quizCaption, QStringLiteral("1. Was gilt?     Zweite Zeile"));
            QCOMPARE(question.reviewCaption, QStringLiteral("1. Was gilt?   Zweite Zeile"));
            const bool toTick[] = {true, false, true, false};
            const QString texts[] = {QStringLiteral("Erste Antwort"), QStringLiteral("Zweite Antwort"),
                                     QStringLiteral("Dritte Antwort"), QStringLiteral("Vierte Antwort")};
            // A verdict with no text behind it reads as an empty explanation, not as a problem,
            // whether a blank follows the colon (second option) or not (third option, indented
            // with a tab).
            const QString explanations[] = {QStringLiteral("Trifft zu: Weil sie gilt."), QString(), QString(),
                                            QStringLiteral("Trifft nicht zu: Sie gehört woandershin, 5 €.")};
            for (std::size_t i = 0; i < 4; ++i) {
                QCOMPARE(question.options[i].text, texts[i]);
                QCOMPARE(question.options[i].toTick, toTick[i]);
                QCOMPARE(question.options[i].explanation, explanations[i]);
            }
        }
    }

    void namesTheLineOfEachProblem_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");

        QTest::newRow("three options") << replaced("[ ] Vierte Antwort\n    Trifft nicht zu: Sie gehört woandershin, 5 €.\n", "")
                                       << 3 << "3 statt vier Antworten";
        QTest::newRow("five options") << WellFormed + "[ ] Fünfte\n    Trifft nicht zu: \n" << 13
                                      << "mehr als vier Antworten";
        // The verdicts are turned along with the ticks; otherwise their contradiction to the key
        // would be a problem of its own.
        QTest::newRow("no key") << replaced("[x] Erste", "[ ] Erste").replace("[x] Dritte", "[ ] Dritte")
                                            .replace("Trifft zu:", "Trifft nicht zu:")
                                << 3 << "keine Antwort ist mit „[x]“";
        QTest::newRow("explanation missing") << replaced("    Trifft nicht zu: \n", "") << 7
                                             << "fehlt die eingerückte Erklärung";
        QTest::newRow("last explanation missing")
            << replaced("    Trifft nicht zu: Sie gehört woandershin, 5 €.\n", "") << 11
            << "fehlt die eingerückte Erklärung";
        QTest::newRow("verdict contradicts the key") << replaced("Trifft zu: Weil", "Trifft nicht zu: Weil") << 6
                                                     << "beginnt mit „Trifft nicht zu:“";
        QTest::newRow("no verdict") << replaced("Trifft zu: Weil", "Weil") << 6 << "muss mit „Trifft zu: “ beginnen";
        QTest::newRow("no blank after the verdict") << replaced("Trifft zu: Weil", "Trifft zu:Weil") << 6
                                                    << "gehört ein Leerzeichen";
        QTest::newRow("two options alike") << replaced("Dritte Antwort", "Erste Antwort") << 9 << "zweimal";
        QTest::newRow("outside Windows-1252") << replaced("Weil sie", "Weil → sie") << 6 << "U+2192";
        QTest::newRow("control character") << replaced("Weil sie", "Weil\x01sie") << 6 << "U+0001";
        QTest::newRow("not UTF-8") << replaced("gehört", "geh\xF6rt") << 12 << "UTF-8";
        QTest::newRow("wrong number") << replaced("Frage: 1.", "Frage: 2.") << 3 << "„1. “";
        QTest::newRow("review caption after options")
            << replaced("Auswertung: 1. Was gilt?   Zweite Zeile\n", "") + "Auswertung: 1. Was?\n" << 12
            << "direkt unter die Zeile";
        QTest::newRow("unknown line") << replaced("[ ] Zweite", "[-] Zweite") << 7 << "unbekannte Zeile";
        // The text is well-formed; the test function asks for two questions in this row only, and
        // the shortage is reported at the last line.
        QTest::newRow("second question missing") << WellFormed << 12 << "1 Fragen, die Antwortdatei hat Platz für genau 2";
    }

    void namesTheLineOfEachProblem()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(QString, message);
        const int expectedQuestions = QByteArray(QTest::currentDataTag()) == "second question missing" ? 2 : 1;
        const ChapterSource source = parseChapterSource(bytes, expectedQuestions);
        QVERIFY(!source.problems.isEmpty());
        // One damage may lead to several problems; only the first is compared.
        const CatalogueProblem &problem = source.problems.front();
        QVERIFY2(problem.message.contains(message), qPrintable(problem.message));
        QCOMPARE(problem.line, line);
    }

    // The build step stops on a broken file, names it with the line and writes no data.
    void buildStepRefusesABrokenFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The output file comes first and the chapters follow in order, so arguments[n] is the
        // file of chapter n.
        QStringList arguments{dir.filePath(QStringLiteral("CompiledCatalogue.cpp"))};
        for (int chapter = 1; chapter <= 6; ++chapter) {
            const QString name = QStringLiteral("kapitel-%1.txt").arg(chapter);
            // Works on copies, so breaking chapter 3 leaves the catalogue itself untouched.
            QVERIFY(QFile::copy(QStringLiteral(QUORVEL_CATALOGUE_DIR "/") + name, dir.filePath(name)));
            arguments << dir.filePath(name);
        }
        QProcess tool;
        tool.start(QStringLiteral(QUORVEL_COMPILE_CATALOGUE), arguments);
        QVERIFY(tool.waitForFinished());
        // The intact files have to pass first, which ties the refusal below to the change made in
        // chapter 3.
        QCOMPARE(tool.exitCode(), 0);
        QVERIFY(QFile::exists(arguments.front()));
        // Removed so that a file found at the end could only come from the second run.
        QVERIFY(QFile::remove(arguments.front()));

        QFile chapter3(arguments[3]);
        QVERIFY(chapter3.open(QIODevice::ReadWrite));
        QByteArray text = chapter3.readAll();
        const int line = int(text.left(text.indexOf("\n[x] ")).count('\n')) + 2;
        // Turns "[x]" into "[ ]" and leaves the explanation alone, so its "Trifft zu:" now
        // contradicts the key.
        text.replace(text.indexOf("\n[x] ") + 2, 1, " ");
        QVERIFY(chapter3.resize(0) && chapter3.write(text) == text.size());
        // Closing writes out buffered bytes before the tool reads the file.
        chapter3.close();

        tool.start(QStringLiteral(QUORVEL_COMPILE_CATALOGUE), arguments);
        QVERIFY(tool.waitForFinished());
        QCOMPARE(tool.exitCode(), 1);
        const QString errors = QString::fromUtf8(tool.readAllStandardError());
        // The contradiction is reported at the explanation, one line below the option.
        QVERIFY2(errors.contains(QStringLiteral("kapitel-3.txt:%1: Fehler: ").arg(line + 1)), qPrintable(errors));
        QVERIFY(!QFile::exists(arguments.front()));
    }
};

QTEST_GUILESS_MAIN(TestCatalogueSource)
#include "test_catalogue_source.moc"
