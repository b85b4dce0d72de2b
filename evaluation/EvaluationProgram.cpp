#include "EvaluationProgram.h"

#include "CommandLine.h"
#include "EvaluationCommandLine.h"
#include "EvaluationState.h"
#include "Tquorvelauswfrm.h"

#include <QCommandLineParser>
#include <QFileInfo>

int runEvaluationProgram(int &argc, char **argv, const ProgramRunner::MainWindowHook &afterCreate)
{
    if (CommandLine::hasOption(argc, argv))
        return EvaluationCommandLine::run(argc, argv);
    return ProgramRunner::run<EvaluationState, Tquorvelauswfrm>(
        argc, argv, "QuorvelAuswertung", afterCreate, [](EvaluationState &state, const QStringList &arguments) {
            // A file named on the command line (as a file manager's "Öffnen mit" or the
            // course overview names it) is opened at once instead of asking for one.
            QCommandLineParser parser;
            parser.addPositionalArgument(QStringLiteral("Datei"), QStringLiteral("Die auszuwertende Antwortdatei."));
            parser.parse(arguments);
            if (!parser.positionalArguments().isEmpty())
                state.fileToOpen = QFileInfo(parser.positionalArguments().constFirst()).absoluteFilePath();
        });
}
