/*
 * Keeps one replaceable starter in a function-local static; startDetached() hands the call to it
 * if it is set, and otherwise finds the executable and launches it detached.
 */
#include "ProgramStart.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace ProgramStart {

namespace {

Starter &scriptedStarter()
{
    static Starter starter;
    return starter;
}

} // namespace

bool startDetached(const QString &program, const QStringList &arguments)
{
    if (scriptedStarter())
        return scriptedStarter()(program, arguments);
    // Given a list of folders, findExecutable() searches only those, hence the second lookup.
    QString path = QStandardPaths::findExecutable(program, {QCoreApplication::applicationDirPath()});
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(program);
    return !path.isEmpty() && QProcess::startDetached(path, arguments);
}

void setStarter(Starter starter)
{
    scriptedStarter() = std::move(starter);
}

} // namespace ProgramStart
