#pragma once

#include "ParticipantResult.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class QThreadPool;

// How many answer files are read at a time. On a network share every open is a round trip
// to the server, so reading waits on the network rather than the disk or the processor.
inline constexpr int ReadsInFlight = 16;
// A pass hands its results on in parts of this many files.
inline constexpr int FilesPerBatch = 256;

// An answer file of the class that could not be used, with its reason in German.
struct UnusableFile {
    QString file; // relative to the class folder, '/' between folders
    QString reason;
};

// What a pass knows of a file it has seen, to tell later whether it changed. A file read
// without a status query (the listing said enough) carries only `since`, the moment its
// pass started, and counts as changed when its modification or change time is later.
struct FileStamp {
    static constexpr qint64 NotAsked = -1;
    static constexpr qint64 Missing = -2; // the status query failed

    qint64 size = NotAsked;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint64 inode = 0;
    qint64 since = 0; // for NotAsked: the start of the pass that read it, in ns since the epoch

    bool operator==(const FileStamp &other) const = default;
    bool differsFrom(const FileStamp &now) const;
};

// What one pass over the class folder found, delivered in parts.
struct ClassBatch {
    std::vector<ParticipantResult> results;
    std::vector<UnusableFile> unusable;
    // What the pass learnt of the files it read or checked, for the next re-check.
    std::vector<std::pair<QString, FileStamp>> stamps;
    QStringList removed; // files known before that are gone; only in the last part
    int listed = 0;      // the files the pass found, so the keeper makes room for them once
    bool folderUnreadable = false;
};

struct ClassScanRequest {
    QString folder;
    // Files already known (usable or not) with their stamps. Files known but no longer
    // listed are reported as removed.
    QHash<QString, FileStamp> known;
    // A re-check asks for every listed file's status and reads only files that are new or
    // changed; otherwise every listed file is read.
    bool recheck = false;
    int inFlight = ReadsInFlight;
    // Called with each folder, as the system spells it, just before it is listed: a watch
    // set there sees every file that the listing may miss.
    std::function<void(const QByteArray &folder)> aboutToList;
    // Told, while the folders are listed, how many answer files were found so far; at most
    // every ListingReportMs.
    std::function<void(int found)> listed;
};

inline constexpr int ListingReportMs = 100;

// The threads that read answer files, apart from Qt's global pool.
QThreadPool &readingPool();

// One pass over the class folder: every file ending in ".dat" (any case) in it and its
// subfolders, without going through symbolic links into folders, in the order of their
// relative paths. A name that is not valid in the system's encoding is shown with
// replacement characters but opened by its own bytes. `deliver` receives the parts in
// order with the files done and the files to do; `cancelled` is asked between folders,
// entries and files and ends the pass early, without a further part. A pass lets go of the
// `known` table it shares with the caller before its first part (a re-check copies it
// first), so the caller's table takes the parts' stamps without being copied.
void scanClass(ClassScanRequest request, const std::function<bool()> &cancelled,
               const std::function<void(ClassBatch &&batch, int done, int total)> &deliver);
