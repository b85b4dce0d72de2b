#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Starts another program of the package on its own, without waiting for it: first the one
// beside the running program, else the one on the search path. Tests put a starter of their
// own in place, so that no second process runs.
namespace ProgramStart {

using Starter = std::function<bool(const QString &program, const QStringList &arguments)>;

// False when the program was not found or did not start.
bool startDetached(const QString &program, const QStringList &arguments);

// Replaces the real start; an empty starter puts it back.
void setStarter(Starter starter);

} // namespace ProgramStart
