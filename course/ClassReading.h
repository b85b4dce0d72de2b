#pragma once

#include "ParticipantResult.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// An answer file of the class that could not be used, with its reason in German.
struct UnusableFile {
    QString file; // relative to the class folder, '/' between folders
    QString reason;
};

// What one pass over the class folder found, delivered in parts.
struct ClassBatch {
    std::vector<ParticipantResult> results;
    std::vector<UnusableFile> unusable;
    QStringList removed; // files known before that are gone; only in the last part
    QStringList folders; // the folder and every subfolder searched; only in the last part
    bool folderUnreadable = false;
};

struct ClassScanRequest {
    QString folder;
    // For a pass after a change in the folder: the files already read, of which only those
    // modified since `changedSince` are read again. Empty and invalid: read everything.
    QSet<QString> known;
    QDateTime changedSince;
};

// Reads one answer file for reading only, as the evaluation reads it, and scores it.
// Either `result` or `unusable` is filled.
bool readParticipantFile(const QString &folder, const QString &file, ParticipantResult &result,
                         UnusableFile &unusable);

// Every file ending in ".dat" (any case) in the folder and its subfolders, without going
// through symbolic links into folders; relative paths, sorted. `folders`, when given,
// receives the absolute paths of the folder and every subfolder searched.
QStringList answerFilesIn(const QString &folder, QStringList *folders = nullptr);

bool isReadableFolder(const QString &folder);

// Whether the name ends in ".dat" (any case), as answer files do. Exports never take such a
// name, so no export can overwrite an answer file.
bool isAnswerFileName(const QString &name);

// One pass over the class folder. `deliver` receives the parts in order with the files done
// and the files to do; `cancelled` is asked between files and ends the pass early.
inline constexpr int FilesPerBatch = 256;
void scanClass(const ClassScanRequest &request, const std::function<bool()> &cancelled,
               const std::function<void(ClassBatch &&batch, int done, int total)> &deliver);
