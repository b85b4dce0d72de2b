#include "EvaluationCommandLine.h"

#include "AnswerFile.h"
#include "ApplicationSetup.h"
#include "CommandLine.h"
#include "LearningReport.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace EvaluationCommandLine {

namespace {

void printLine(const QString &line)
{
    std::fprintf(stderr, "QuorvelAuswertung: %s\n", line.toLocal8Bit().constData());
}

QString readFailure(AnswerFileResult result, const QString &path, qint64 bytesRead)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (result == AnswerFileResult::TooShort)
        return QStringLiteral("Die Datei %1 ist zu kurz für eine Antwortdatei (%2 von %3 Bytes).")
            .arg(shown)
            .arg(bytesRead)
            .arg(TAnswerRecord::Size);
    return QStringLiteral("Die Antwortdatei %1 lässt sich nicht lesen.").arg(shown);
}

// Why the call is wrong, naming the option as it was written: QCommandLineParser's own text
// names it without its dashes.
QString callFailure(const QCommandLineParser &parser, const QStringList &arguments, const QString &reportOption)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString &name = unknown.constFirst();
        return QStringLiteral("Unbekannte Option „%1%2“ (--help zeigt die Aufrufform).")
            .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name);
    }
    if (arguments.constLast() == QStringLiteral("--") + reportOption)
        return QStringLiteral("Nach „--%1“ fehlt der Name der PDF-Datei.").arg(reportOption);
    return QStringLiteral("Der Aufruf ist fehlerhaft (--help zeigt die Aufrufform).");
}

} // namespace

int run(int &argc, char **argv)
{
    // The report's chart is drawn by its widget, which needs the widget set-up; the
    // offscreen platform gives it one on machines without a display.
    CommandLine::dropQtNotes();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("QuorvelAuswertung"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    ApplicationSetup::configure(app);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Quorvel Auswertung: speichert den Lernbericht einer Antwortdatei als PDF-Datei: "
        "die Ergebnisse der Kapitel und jede Frage mit einer falsch beantworteten Antwort, mit "
        "Bewertung und Erklärung."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption report(QStringLiteral("lernbericht"),
                                    QStringLiteral("Den Lernbericht als PDF-Datei speichern."),
                                    QStringLiteral("Datei"));
    parser.addOption(report);
    parser.addPositionalArgument(QStringLiteral("Antwortdatei"),
                                 QStringLiteral("Die Antwortdatei, die Quorvel gespeichert hat."));
    // A wrong call ends with status 2, as the other wrong calls below.
    if (!parser.parse(QCoreApplication::arguments())) {
        printLine(callFailure(parser, QCoreApplication::arguments(), report.names().constFirst()));
        return 2;
    }
    if (parser.isSet(help))
        parser.showHelp(); // ends the program with status 0
    if (parser.isSet(version))
        parser.showVersion();

    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) {
        printLine(QStringLiteral("Bitte genau eine Antwortdatei angeben (--help zeigt die Aufrufform)."));
        return 2;
    }
    if (!parser.isSet(report)) {
        printLine(QStringLiteral(
            "Bitte mit --lernbericht angeben, wohin der Lernbericht gespeichert werden soll."));
        return 2;
    }
    const QString answerFile = QFileInfo(files.constFirst()).absoluteFilePath();
    const QString path = parser.value(report);
    if (const QString refusal = learningReportRefusal(path, answerFile); !refusal.isEmpty()) {
        printLine(refusal);
        return 1;
    }

    // Only read: the report never changes, locks or re-dates the answer file.
    TAnswerRecord record;
    qint64 bytesRead = 0;
    if (const AnswerFileResult result =
            readAnswerFile(answerFile, record, AnswerFileAccess::ReadOnly, &bytesRead);
        result != AnswerFileResult::Ok) {
        printLine(readFailure(result, files.constFirst(), bytesRead));
        return 1;
    }
    if (!writeLearningReport(path, learningReportInput(answerFile, record))) {
        printLine(unwritableReportText(path));
        return 1;
    }
    return 0;
}

} // namespace EvaluationCommandLine
