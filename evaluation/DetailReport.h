#pragma once

#include <QString>

#include <cstdio>

// The detail report while the review menu is shown: a text file of Windows-1252 lines
// ended by CR LF. Each line goes to the system as soon as it is written, so a failure
// shows at that line, nothing of a failed line lingers in a buffer to reappear later, and
// other programs can read what is there.
class DetailReport
{
public:
    DetailReport() = default;
    ~DetailReport();
    DetailReport(const DetailReport &) = delete;
    DetailReport &operator=(const DetailReport &) = delete;

    // Creates the file or empties it. Returns 0 or the platform's error number.
    int open(const QString &fileName);

    // Writes the line and CR LF. Returns 0 or the platform's error number.
    int writeLine(const QString &line);

    // Returns 0 or the platform's error number.
    int close();

    bool isOpen() const { return m_file != nullptr; }

private:
    std::FILE *m_file = nullptr;
};
