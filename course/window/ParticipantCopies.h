#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

// The evaluation opens an answer file for writing and saves its reports beside it, so it is
// never handed a participant's own file: each participant opened gets a private copy in a
// folder of its own in a temporary folder. The copy keeps the file's name, so the
// evaluation's reports still name the participant; a name that is not UTF-8 (as an archive
// made on Windows may leave) is read as Latin-1 there. The class folder is only read, and
// without touching its files' access times where the system allows it. The copies go when
// this object does.
class ParticipantCopies
{
public:
    ParticipantCopies();
    ~ParticipantCopies();
    ParticipantCopies(const ParticipantCopies &) = delete;
    ParticipantCopies &operator=(const ParticipantCopies &) = delete;

    // A new copy of a file of the class folder, named as the reading names it (relative,
    // '/' between folders); empty when it cannot be found, read or copied.
    QString copyOf(const QString &classFolder, const QString &file);

private:
    std::unique_ptr<QTemporaryDir> m_dir; // made with the first copy
    int m_copies = 0;
};
