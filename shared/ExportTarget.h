#pragma once

#include <QString>
#include <QStringList>

// Where writing to a path lands: its chain of symbolic links followed to the end (also
// where the chain ends in a file not there yet) and its folder made canonical. Writing
// through a link writes the link's target, so exports are judged by this, not by the name
// as typed.
QString writeTarget(const QString &path);

// Why an export may not go to the path, as one German sentence, or empty when it may: it
// would replace an answer file, that is a file whose name ends in ".dat" (any case), as
// typed or where the path lands, or one of `answerFiles` (files read as answer files
// whatever their names).
QString answerFileRefusal(const QString &path, const QStringList &answerFiles = {});
