#pragma once

#include <QString>
#include <QStringList>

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

// The group of the files directly in the class folder, which lie in no subfolder.
QString ungroupedName(); // "(ohne Gruppe)"

// The order groups are listed in: the subfolders by name, then ungroupedName().
bool inGroupOrder(const QString &first, const QString &second);

// Whether these groups (ClassResults::groups()) hold a subfolder: a class folder without
// one is one class, not a group beside nothing.
bool hasSubfolderGroups(const QStringList &groups);

// The subfolder a file lies in directly below the class folder; ungroupedName() for files in
// the class folder itself.
QString groupOf(const QString &file);
