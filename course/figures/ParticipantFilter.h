#pragma once

#include <QString>

// Which participants of a class the table, the figures and the exports take: those whose
// file contains the text (case ignored) and, where a group is chosen, lie in that subfolder.
struct ParticipantFilter {
    QString text;
    QString group; // a first-level subfolder of the class folder; empty: every file

    bool isEmpty() const { return text.isEmpty() && group.isEmpty(); }
    bool matches(const QString &file) const;
    // For export headings: "Filter „müller“, Gruppe „A“"; empty without a filter.
    QString description() const;

    friend bool operator==(const ParticipantFilter &, const ParticipantFilter &) = default;
};

// The subfolder a file lies in directly below the class folder; empty for files in the
// class folder itself.
QString groupOf(const QString &file);
