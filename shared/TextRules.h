#pragma once

#include <QByteArrayView>
#include <QString>

// Every run of two or more blanks becomes one blank; nothing else changes.
QString CollapseSpaces(const QString &text);

// Captions break lines with runs of blanks; on screen each run becomes a line break.
QString captionForDisplay(const QString &caption);

// The detail report's name: everything from the first ".dat" (exact case) removed,
// at most 199 characters, then "-Detail.txt" appended.
QString detailReportFileName(const QString &answerFileName);

// The snapshot picture's name: the answer file's name with its last three characters
// replaced by "jpg", whatever they are.
QString pictureFileName(const QString &answerFileName);

// Whether the name ends in ".dat" (any case), as answer files do. Exports never take such a
// name, so no export can overwrite an answer file. The second form takes a name as the
// system spells it.
bool isAnswerFileName(const QString &name);
bool isAnswerFileName(QByteArrayView systemName);
