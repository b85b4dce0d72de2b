#include "CommandLine.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace CommandLine {

namespace {

void criticalOnly(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

bool hasOption(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] == '-')
            return true;
    return false;
}

void dropQtNotes()
{
    qInstallMessageHandler(criticalOnly);
}

} // namespace CommandLine
