/*
 * Runs the exports without a window, from the raw arguments to an exit status: 0 for success, 1
 * for a refused path or a failed reading or writing, 2 for a wrong call. The application object
 * comes first because the parser needs it, then the options are checked, then every output path.
 * Only after that are the class and the earlier folder read, and the exports are written last from
 * these readings. Messages go to stderr, and the first failure ends the run.
 */
#include "CourseCommandLine.h"

#include "ApplicationSetup.h"
#include "ClassCoverage.h"
#include "ClassCsv.h"
#include "ClassReading.h"
#include "ClassReport.h"
#include "ClassResults.h"
#include "CommandLine.h"
#include "ComparisonCommandLine.h"
#include "ExportPaths.h"
#include "UnusableReport.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <cstdio>
#include <cstring>
#include <memory>

namespace CourseCommandLine {

namespace {

void printLine(const QString &line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

// Searches the raw arguments, because the kind of application must be chosen before the parser can
// run. "--pdf" and "--pdf=a.pdf" match, "--pdfx" does not. Once strncmp finds all characters
// equal, the argument is at least that long, so reading the character at `length` stays within it.
bool asksFor(int argc, char **argv, const char *option)
{
    const std::size_t length = std::strlen(option);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], option, length) == 0 && (argv[i][length] == '\0' || argv[i][length] == '='))
            return true;
    return false;
}

int writeKey(const QString &path)
{
    // Doubles as the state of the work: the file is written only while no refusal stands, and an
    // empty text at the end means success.
    QString refusal = exportPathRefusal({path});
    if (refusal.isEmpty() && !ClassCsv::write(path, ClassCsv::keyLines()))
        refusal = unwritableText(path);
    if (refusal.isEmpty())
        return 0;
    printLine(QStringLiteral("QuorvelKurs: ") + refusal);
    return 1;
}

} // namespace

bool isWanted(int argc, char **argv)
{
    return CommandLine::hasOption(argc, argv);
}

// Takes argc by reference because Qt's application object keeps that reference for its whole life,
// so it must not refer to a local copy that ends earlier.
int run(int &argc, char **argv)
{
    // The PDF's chart is drawn by the chart module, which needs the widget set-up; the
    // offscreen platform gives it one on machines without a display.
    CommandLine::dropQtNotes();
    std::unique_ptr<QCoreApplication> app;
    if (asksFor(argc, argv, "--pdf")) {
        // Qt chooses its platform while the QApplication is constructed, so the variable has to be
        // set before the next line.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("QuorvelKurs"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    ApplicationSetup::configureLanguage(*app);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Quorvel Kursauswertung: wertet alle Antwortdateien (*.dat) eines Ordners und seiner "
                       "Unterordner aus und speichert die Ergebnisse."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption csv(QStringLiteral("csv"),
                                 QStringLiteral("Tabelle der Teilnehmer als CSV-Datei speichern."),
                                 QStringLiteral("Datei"));
    const QCommandLineOption items(QStringLiteral("items"),
                                   QStringLiteral("Zusätzlich die Fragenanalyse als CSV-Datei speichern."),
                                   QStringLiteral("Datei"));
    const QCommandLineOption pdf(QStringLiteral("pdf"),
                                 QStringLiteral("Zusätzlich einen Bericht als PDF-Datei speichern."),
                                 QStringLiteral("Datei"));
    const QCommandLineOption chapters(QStringLiteral("chapters"),
                                      QStringLiteral("Zusätzlich die Kennzahlen je Kapitel als CSV-Datei speichern."),
                                      QStringLiteral("Datei"));
    const QCommandLineOption groups(
        QStringLiteral("groups"),
        QStringLiteral("Zusätzlich die Kennzahlen je Gruppe (Unterordner) und Kapitel als CSV-Datei speichern."),
        QStringLiteral("Datei"));
    const QCommandLineOption filter(
        QStringLiteral("filter"),
        QStringLiteral("Nur die Dateien auswerten, deren Name (mit Unterordner) diesen Text enthält; "
                       "Groß- und Kleinschreibung zählen nicht."),
        QStringLiteral("Text"));
    const QCommandLineOption key(
        QStringLiteral("key"),
        QStringLiteral("Die Lösungen mit ihren Erklärungen als CSV-Datei speichern; allein, ohne Ordner."),
        QStringLiteral("Datei"));
    parser.addOptions({csv, items, chapters, groups, pdf, filter, key});
    ComparisonCommandLine comparison;
    comparison.addOptions(parser);
    parser.addPositionalArgument(QStringLiteral("Ordner"),
                                 QStringLiteral("Ordner mit den Antwortdateien der Klasse."));
    parser.process(*app); // ends the program for --help, --version and unknown options

    const QStringList folders = parser.positionalArguments();
    // Comes before the check for one folder, since the key is the one export that takes none.
    if (parser.isSet(key)) {
        // The key is the catalogue's own; a class would only be read for nothing.
        if (!folders.isEmpty() || parser.optionNames().size() > 1) {
            printLine(QStringLiteral("QuorvelKurs: --key steht allein, ohne Ordner und ohne weitere Optionen."));
            return 2;
        }
        return writeKey(parser.value(key));
    }
    if (folders.size() != 1) {
        printLine(
            QStringLiteral("QuorvelKurs: Bitte genau einen Ordner angeben (--help zeigt die Aufrufform)."));
        return 2;
    }
    // Asked before the check for --csv, which a comparison export satisfies by itself; --vergleich
    // without --vorher would otherwise get past both.
    if (const QString misuse = comparison.misuse(parser); !misuse.isEmpty()) {
        printLine(QStringLiteral("QuorvelKurs: ") + misuse);
        return 2;
    }
    // Either --csv or a comparison CSV is enough. --pdf or --items alone is refused, while
    // --vorher with --vergleich needs no --csv.
    if (!parser.isSet(csv) && !comparison.isExporting(parser)) {
        // The table is what every export without a window is for; the others come with it.
        printLine(QStringLiteral(
            "QuorvelKurs: Bitte mit --csv angeben, wohin die Tabelle gespeichert werden soll."));
        return 2;
    }

    // Pairs an option with the function that writes its file, so that the path check and the
    // writing below run over the same list. It holds the option by reference and must not outlive
    // the options declared above.
    struct Export {
        const QCommandLineOption &option;
        std::function<bool(const QString &, const ClassResults &)> write;
    };
    const QString &folder = folders.constFirst();
    // The array order is the writing order. A new export added here gets its path checked and its
    // failure reported without further code, but its option must also be given to the parser.
    const Export exports[] = {
        {csv, [](const QString &path, const ClassResults &results) {
             return ClassCsv::write(path, ClassCsv::tableLines(results));
         }},
        {items, [](const QString &path, const ClassResults &results) {
             return ClassCsv::write(path, ClassCsv::itemLines(results));
         }},
        {chapters, [](const QString &path, const ClassResults &results) {
             return ClassCsv::write(path, ClassCsv::chapterLines(results));
         }},
        {groups, [](const QString &path, const ClassResults &results) {
             return ClassCsv::write(path, ClassCsv::groupLines(results));
         }},
        {pdf, [&folder, &comparison](const QString &path, const ClassResults &results) {
             return writeClassReport(path, {results, folder, {}, chapterChartPicture(results.spread()),
                                            totalHistogramPicture(results.spread()), comparison.reportInput(results)});
         }},
    };
    // Every path is checked before the folder is read, so a refused one leaves no export
    // written and none overwritten.
    QStringList paths;
    for (const Export &each : exports)
        if (parser.isSet(each.option))
            paths.append(parser.value(each.option));
    paths += comparison.exportPaths(parser);
    if (const QString refusal = exportPathRefusal(paths); !refusal.isEmpty()) {
        printLine(QStringLiteral("QuorvelKurs: ") + refusal);
        return 1;
    }

    ClassResults results;
    // The second field, the group, stays empty: the command line narrows by text only. Without
    // --filter the text is empty too and every file is taken.
    results.setFilter({parser.value(filter), {}});
    if (!results.readFolder(folder)) {
        printLine(QStringLiteral("QuorvelKurs: Der Ordner %1 lässt sich nicht lesen.")
                      .arg(QDir::toNativeSeparators(folder)));
        return 1;
    }
    // Only a folder without any answer file ends here. One whose files are all unusable goes on,
    // so that they are listed below.
    if (results.results().empty() && results.unusable().isEmpty()) {
        printLine(QStringLiteral("QuorvelKurs: ") + noAnswerFilesText(folder));
        return 1;
    }
    // A filter that takes no file would give empty exports that look like a class without results.
    if (!results.filter().isEmpty() && results.includedCount() == 0) {
        printLine(QStringLiteral("QuorvelKurs: ") + noMatchText(results.filter()));
        return 1;
    }
    // Unusable files are named but do not fail the run; the status can still be 0.
    for (auto it = results.unusable().cbegin(); it != results.unusable().cend(); ++it)
        printLine(unusableLine({it.key(), it.value()}));
    // Must stand between reading the class, whose filter it takes over, and writing the exports,
    // which use what it loads. A failure here leaves no file written.
    if (const QString failure = comparison.readEarlier(parser, results, [](const QString &line) {
            printLine(QStringLiteral("QuorvelKurs: ") + line);
        });
        !failure.isEmpty()) {
        printLine(QStringLiteral("QuorvelKurs: ") + failure);
        return 1;
    }

    // Files written before a failing one are kept; the status 1 then tells that the set is
    // incomplete.
    for (const Export &each : exports) {
        if (!parser.isSet(each.option))
            continue;
        const QString path = parser.value(each.option);
        if (!each.write(path, results)) {
            printLine(QStringLiteral("QuorvelKurs: ") + unwritableText(path));
            return 1;
        }
    }
    if (const QString path = comparison.write(parser, results); !path.isEmpty()) {
        printLine(QStringLiteral("QuorvelKurs: ") + unwritableText(path));
        return 1;
    }
    return 0;
}

} // namespace CourseCommandLine
