#pragma once

#include "AnswerRecord.h"

#include <QByteArray>
#include <QString>

// Reading and writing the answer file: exactly one TAnswerRecord, no header.
// Neither function shows a message; the caller decides what a failure means.
enum class AnswerFileResult {
    Ok,
    CannotOpen,  // missing, a folder, locked, or not writable
    TooShort,    // fewer than 395 bytes
    CannotRead,  // opened, but reading failed
    CannotWrite, // cannot be created, written, flushed or put in place
};

enum class AnswerFileAccess {
    // The programs that may save the file again open it for reading and writing, so a
    // file that may only be read is refused.
    ReadWrite,
    // For callers that must never change a file: opened for reading only, never locked,
    // and without touching its access time where the system allows it. Only regular
    // files are read; anything else (a pipe, a device, a folder) cannot be opened.
    ReadOnly,
};

// Reads the existing file's first 395 bytes. On failure the record is left as it was.
// bytesRead, when given, receives how many bytes were read (at most 395; for a file that
// is too short, its size).
AnswerFileResult readAnswerFile(const QString &path, TAnswerRecord &record,
                                AnswerFileAccess access = AnswerFileAccess::ReadWrite,
                                qint64 *bytesRead = nullptr);

// The read-only reading for callers that list folders themselves: the path as the system
// spells it, so a name in any encoding opens; `knownRegular` when the listing already says
// that the path is a regular file, which saves a status query; the no-access-time flag is
// asked for while `noAccessTime` is true and set to false once the system refuses it.
AnswerFileResult readAnswerFileReadOnly(const QByteArray &systemPath, TAnswerRecord &record, qint64 *bytesRead,
                                        bool knownRegular, bool &noAccessTime);

// Replaces the file's content with exactly the 395 bytes of the record, keeping the file
// itself (owner, mode, hard links); a failed save leaves the earlier content as it was.
// See FileSaving::save.
AnswerFileResult writeAnswerFile(const QString &path, const TAnswerRecord &record);
