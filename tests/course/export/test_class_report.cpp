/*
 * Writes class reports as PDF and reads them back with pdftotext, so the checks apply to what a
 * reader finds on the pages. Made-up classes of chosen size go through the report writer into a
 * temporary folder. The plain text then serves to count rows and look for phrases, while the word
 * boxes serve to check positions and unbroken headings. A last test stops the writer midway and
 * looks for a left-over file. Without pdftotext the tests are skipped.
 */
#include "ClassFixtures.h"
#include "ClassReport.h"
#include "ClassResults.h"
#include "GuiTestSetup.h"
#include "QuestionCatalogue.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using ClassFixtures::chapter6With;

namespace {

QString participantName(int number)
{
    // Padded to five digits, so 7 gives teilnehmer-00007.dat and all names up to 99999 have the
    // same length.
    return QStringLiteral("teilnehmer-%1.dat").arg(number, 5, 10, QLatin1Char('0'));
}

// A class of numbered participants, one with a name long enough to take several lines,
// and an unusable file.
ClassResults classOf(int participants)
{
    ClassResults results;
    // The third value runs through 1 to 8, so the answers vary between files: number 1 gives 2,
    // number 7 gives 8, number 8 gives 1 again.
    for (int number = 1; number <= participants; ++number)
        results.append(scoreParticipant(participantName(number), chapter6With({1, 2, number % 8 + 1})));
    // This one comes on top of the numbered participants, so a class of 52 has 53 evaluated files.
    // The unusable file below is counted apart from them.
    results.append(scoreParticipant(QStringLiteral("eine Gruppe mit einem sehr langen Namen, der nicht in "
                                                   "eine Zeile passt/und noch ein Ordner darunter/anna.dat"),
                                    chapter6With({})));
    results.setUnusable({QStringLiteral("kurz.dat"), QStringLiteral("zu kurz: 394 Bytes")});
    return results;
}

// Returns the text that pdftotext prints to standard output, which the file name "-" asks for. A
// program that does not start, takes more than 60 seconds or ends with an error gives an empty
// string, so callers need at least one check that fails on empty text.
QString pdfToText(const QString &pdf, const QStringList &options)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), options + QStringList{pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One word of a page and its rectangle, in the units of the page size that pdftotext reports.
struct WordBox {
    QRectF box;
    QString text;
};

// Every word of every page with its box, as pdftotext -bbox gives them.
QList<QList<WordBox>> wordsByPage(const QString &pdf, QSizeF &pageSize)
{
    // The patterns match the tags literally, with the attributes in this order. Word text is kept
    // as it stands in the markup, so entities such as &amp; are not turned back into characters.
    static const QRegularExpression pageTag(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression wordTag(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<QList<WordBox>> pages;
    const QString html = pdfToText(pdf, {QStringLiteral("-bbox")});
    for (const QString &page : html.split(QStringLiteral("</page>"))) {
        const QRegularExpressionMatch size = pageTag.match(page);
        // The piece after the last closing page tag has no page tag of its own and is passed over,
        // so it does not count as an empty page.
        if (!size.hasMatch())
            continue;
        // Overwritten on each page, so the caller gets the size of the last one; with no page
        // found it stays as it was passed in.
        pageSize = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
        QList<WordBox> words;
        for (auto it = wordTag.globalMatch(page); it.hasNext();) {
            const QRegularExpressionMatch word = it.next();
            words.append({QRectF(QPointF(word.captured(1).toDouble(), word.captured(2).toDouble()),
                                 QPointF(word.captured(3).toDouble(), word.captured(4).toDouble())),
                          word.captured(5)});
        }
        pages.append(words);
    }
    return pages;
}

} // namespace

class TestClassReport : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests of this class and deleted together with the test object.
    QTemporaryDir m_dir;

    // Returns the path of the report, or an empty string if writing failed. Each call uses the
    // same file name, so a test must finish reading one report before it writes the next.
    QString write(const ClassResults &results, bool partial = false)
    {
        const QString path = m_dir.filePath(QStringLiteral("bericht.pdf"));
        const bool written = writeClassReport(path, {results, QStringLiteral("/kurse/märz"), ReadingState{partial, {}, {}},
                                                     chapterChartPicture(results.spread()),
                                                     totalHistogramPicture(results.spread())});
        return written ? path : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        GuiTestSetup::configure();
        // A skip in initTestCase makes Qt Test skip all the test functions of the class, so none
        // of them fails merely for lack of the tool.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
    }

    // Every participant and every question exactly once, on pages whose texts never overlap
    // and stay on the paper, the page number included.
    void everyRowOnceAndNothingOverlaps_data()
    {
        QTest::addColumn<int>("participants");
        for (int count : {1, 52, 53, 500})
            QTest::addRow("%d participants", count) << count;
    }

    void everyRowOnceAndNothingOverlaps()
    {
        QFETCH(int, participants);
        const QString pdf = write(classOf(participants));
        QVERIFY(!pdf.isEmpty());

        const QString text = pdfToText(pdf, {});
        for (int number = 1; number <= participants; ++number)
            QCOMPARE(text.count(participantName(number)), 1);
        // The summary page names the flagged questions again; the item analysis lists each once.
        const qsizetype analysis = text.indexOf(QStringLiteral("Fragenanalyse (schwerste Fragen zuerst)"));
        // A missing heading gives -1, and mid(-1) would return the whole text, so the summary page
        // would be counted too.
        QVERIFY(analysis > 0);
        const QString items = text.mid(analysis);
        // The line feed at the end of the pattern closes the number; without it, "Frage 1" would
        // also be found in "Frage 10" and counted too often.
        for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
            for (int question = 1; question <= QuestionCatalogue::questionCount(chapter); ++question)
                QCOMPARE(items.count(QStringLiteral("Kapitel %1, Frage %2\n").arg(chapter).arg(question)), 1);
        // One more than the numbered participants, for the file with the long name: 52 gives "53
        // Dateien ausgewertet".
        QVERIFY(text.contains(QStringLiteral("%1 Dateien ausgewertet, 1 nicht auswertbar.").arg(participants + 1)));
        QVERIFY(text.contains(QStringLiteral("zu kurz: 394 Bytes")));

        QSizeF pageSize;
        const QList<QList<WordBox>> pages = wordsByPage(pdf, pageSize);
        QVERIFY(!pages.isEmpty());
        const QRectF paper(QPointF(0, 0), pageSize);
        for (qsizetype page = 0; page < pages.size(); ++page) {
            const QList<WordBox> &words = pages.at(page);
            QVERIFY(text.contains(QStringLiteral("Seite %1 von %2").arg(page + 1).arg(pages.size())));
            for (qsizetype i = 0; i < words.size(); ++i) {
                QVERIFY2(paper.contains(words.at(i).box), qPrintable(words.at(i).text));
                // Boxes of neighbouring words and lines may touch; text drawn over text
                // overlaps by far more.
                const QRectF box = words.at(i).box.adjusted(0.5, 0.5, -0.5, -0.5);
                // Starting at i + 1 compares each pair of words once and never a word with itself.
                for (qsizetype j = i + 1; j < words.size(); ++j)
                    QVERIFY2(!box.intersects(words.at(j).box),
                             qPrintable(QStringLiteral("page %1: '%2' over '%3'")
                                            .arg(page + 1)
                                            .arg(words.at(i).text, words.at(j).text)));
            }
        }
    }

    // What a manager is handed: the class folder by its name, the chapters by their titles
    // with percentages marked, the histogram on the first page, each question by its text
    // with the upper and lower groups' ticks, headings that never break inside a word, the
    // figures per group and a glossary that explains the participant's columns and the box
    // plot too.
    void readsAsAReport()
    {
        const QString pdf = write(classOf(60));
        QVERIFY(!pdf.isEmpty());
        // Joins the lines with single blanks, so a phrase that wraps on the page is still found as
        // one.
        const QString text = pdfToText(pdf, {}).simplified();
        const QString first = pdfToText(pdf, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                               QStringLiteral("1")})
                                  .simplified();
        QVERIFY(first.contains(QStringLiteral("Zusammenfassung: märz")));
        QVERIFY(!text.contains(QStringLiteral("/kurse")));
        QVERIFY(first.contains(QStringLiteral("1 Über- und Einblick")));
        QVERIFY(first.contains(QStringLiteral("6 PM-SW-Werkzeuge")));
        // Two percentages with a decimal comma side by side, such as "58,0 % 75,0 %".
        QVERIFY(first.contains(QRegularExpression(QStringLiteral("\\d+,\\d % \\d+,\\d %"))));
        QVERIFY(first.contains(QStringLiteral("Verteilung der Gesamtergebnisse")));

        const QString items = text.mid(text.indexOf(QStringLiteral("Fragenanalyse (schwerste Fragen zuerst)")));
        for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
            for (int question = 1; question <= QuestionCatalogue::questionCount(chapter); ++question) {
                // Drops the number in front and takes the next three words: "1. Was haben Projekte
                // gemeinsam?" gives "Was haben Projekte".
                const QStringList words =
                    QuestionCatalogue::quizCaption(chapter, question).simplified().split(u' ').mid(1, 3);
                QVERIFY2(items.contains(words.join(u' ')), qPrintable(words.join(u' ')));
            }
        QVERIFY(text.contains(QStringLiteral("Kennzahlen je Gruppe")));
        QVERIFY(text.contains(QStringLiteral("(ohne Gruppe)")));
        for (const QString &explained : {QStringLiteral("Offene Kapitel zählen nicht mit"),
                                         QStringLiteral("Der Kasten reicht vom unteren zum oberen Quartil"),
                                         QStringLiteral("Wie viele der sechs Kapitel ein Teilnehmer bestätigt hat")})
            QVERIFY2(text.contains(explained), qPrintable(explained));

        // Every heading word stands whole; a broken one would leave a piece of it as a word.
        QSizeF pageSize;
        QStringList words;
        for (const QList<WordBox> &page : wordsByPage(pdf, pageSize))
            for (const WordBox &word : page)
                words.append(word.text);
        for (const QString &term : {QStringLiteral("Lösungsquote"), QStringLiteral("Trennschärfe"),
                                    QStringLiteral("Standardabweichung"), QStringLiteral("Angekreuzt"),
                                    QStringLiteral("Teilnehmer"), QStringLiteral("Messfehler"),
                                    QStringLiteral("Mittelwert"), QStringLiteral("oben"), QStringLiteral("unten")}) {
            QVERIFY2(words.contains(term), qPrintable(term));
            // A leading piece of four or more letters counts as a break: "Standard" alone would
            // fail for Standardabweichung. Shorter words pass, since they may be ordinary words of
            // the text.
            for (const QString &word : words)
                QVERIFY2(word == term || word.size() < 4 || !term.startsWith(word), qPrintable(word));
        }
    }

    void aPartialClassSaysSoOnEveryPage()
    {
        const QString pdf = write(classOf(60), true);
        const QString text = pdfToText(pdf, {QStringLiteral("-raw")});
        const qsizetype pages = text.count(QStringLiteral("Seite "));
        // Also rules out an unreadable report, where both counts would be 0 and the comparison
        // below would hold.
        QVERIFY(pages > 3);
        QCOMPARE(text.count(QStringLiteral("Unvollständig: Das Lesen wurde abgebrochen")), pages);
    }

    void stopsWhenAskedAndWritesNothing()
    {
        // A name no other test writes, so a report left by one of them cannot be taken for this
        // one.
        const QString path = m_dir.filePath(QStringLiteral("gestoppt.pdf"));
        const ClassResults results = classOf(300);
        int calls = 0;
        const ClassReportInput input{results, QString(), {}, QPicture(), QPicture()};
        // The callback returns true twice and false on its third call; exactly three calls show
        // that the writer asks no more after a refusal. QVERIFY contains a plain return, which a
        // lambda returning bool does not allow, hence the inner lambda without a result.
        QVERIFY(!writeClassReport(path, input, [&calls](int done, int total) {
            [&] { QVERIFY(done <= total); }();
            return ++calls < 3;
        }));
        QCOMPARE(calls, 3);
        QVERIFY(!QFile::exists(path));
    }
};

// Unlike the CSV tests, this one draws text and pictures and so needs a GUI application object.
QTEST_MAIN(TestClassReport)
#include "test_class_report.moc"
