#pragma once

#include <QByteArray>
#include <QString>

// Saving a whole file so that no failure loses what was there before, and the file keeps
// its identity: its owner, group, mode, hard links and extended attributes.
namespace FileSaving {

// Puts exactly `bytes` into the file at `path` (through a symbolic link, into the file it
// names) and returns whether the file now holds them.
//
// Where a fresh copy could carry everything the file is, the bytes go to a temporary file
// beside it, reach the disk, and are renamed over it; the folder is then synced, so that a
// power cut leaves the old or the new file, never an empty one. Otherwise (the folder takes
// no new file, the file belongs to someone else, has more than one name or extra
// attributes) the file is rewritten in place: its old bytes are kept in memory, the new
// ones written, synced, read back and compared, and on any failure the old ones are put
// back. An existing file that may not be written is refused and left alone.
bool save(const QString &path, const QByteArray &bytes);

} // namespace FileSaving
