#pragma once

#include "AnswerRecord.h"

#include <QString>

// Reading and writing the answer file: exactly one TAnswerRecord, no header.
// Neither function shows a message; the caller decides what a failure means.
enum class AnswerFileResult {
    Ok,
    CannotOpen,  // missing, a folder, locked, or not writable
    TooShort,    // fewer than 395 bytes
    CannotWrite, // cannot be created, written, flushed or put in place
};

// Opens the existing file for reading and writing (so a read-only file is refused)
// and reads its first 395 bytes. On failure the record is left as it was.
AnswerFileResult readAnswerFile(const QString &path, TAnswerRecord &record);

// Replaces the file's content with exactly the 395 bytes of the record, keeping the file
// itself (owner, mode, hard links); a failed save leaves the earlier content as it was.
// See FileSaving::save.
AnswerFileResult writeAnswerFile(const QString &path, const TAnswerRecord &record);
