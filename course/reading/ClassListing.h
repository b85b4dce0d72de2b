#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

struct FileStamp;

// One listing of a class folder tree, as the reading needs it: each candidate answer file
// with what the folder listing already says about its kind, so that most files cost one
// request to read and none to classify.
namespace ClassListing {

enum class Kind : unsigned char {
    Regular, // read it straight away
    Link,    // ask the status of what it points to
    Other,   // a pipe, device or socket: never opened
};

struct File {
    QByteArray path; // absolute, as the system spells it
    QString name;    // relative to the class folder, '/' between folders, for people
    int folder = 0;  // index of its folder in the pass
    Kind kind = Kind::Regular;
};

struct Result {
    std::vector<File> files; // sorted by name
    int folders = 0;
    bool readable = false; // the class folder itself could be listed
    bool cancelled = false;
};

// Lists the folder and its subfolders (not through links), asking `cancelled` between
// folders and entries, calling `aboutToList` with each folder just before it is listed and
// `found` with the number of answer files found so far after each folder.
Result list(const QString &folder, const std::function<bool()> &cancelled,
            const std::function<void(const QByteArray &folder)> &aboutToList,
            const std::function<void(int found)> &found = {});

// What the file system says of the file a path names, following links; `isRegular` and
// `isFolder` tell its kind. A failed query gives a stamp of size FileStamp::Missing.
struct Status {
    bool isRegular = false;
    bool isFolder = false;
};
Status statusOf(const QByteArray &path, FileStamp &stamp);

// The moment now, on the clock file times are given in, in ns since the epoch.
qint64 nowNs();

} // namespace ClassListing
