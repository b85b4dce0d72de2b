#pragma once

#include "ChapterSpread.h"
#include "ClassReading.h"
#include "ItemAnalysis.h"
#include "ParticipantFilter.h"
#include "ParticipantResult.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <unordered_map>
#include <vector>

// Everything known about a class: the usable files' results, kept in the order they
// arrived, the unusable files with their reasons, and the chart's and item analysis's
// running figures over the participants the filter takes, which follow every change.
class ClassResults
{
public:
    const std::vector<ParticipantResult> &results() const { return m_results; }
    // Unusable files and their reasons, by file.
    const QMap<QString, QString> &unusable() const { return m_unusable; }
    const ItemAnalysis &items() const { return m_figures.items; }
    const ChapterSpread &spread() const { return m_figures.spread; }
    // The spread of each group among the participants the filter takes, in the order of
    // groups(), those it takes none of with an empty spread; valid until the class changes.
    NamedSpreads groupSpreads() const;
    // Every group of the class, whatever the filter takes: the first-level subfolders
    // sorted, then ungroupedName() where files lie in the class folder itself.
    QStringList groups() const;
    // Calls visit with every participant the filter takes and the index of its group in
    // these groups (those of groups(), or fewer: participants of others are left out).
    void visitGroups(const QStringList &groups,
                     const std::function<void(qsizetype, const ParticipantResult &)> &visit) const;
    // How many usable files the filter takes.
    qsizetype includedCount() const { return m_figures.included; }

    const ParticipantFilter &filter() const { return m_filter; }
    bool isIncluded(const ParticipantResult &result) const { return m_filter.matches(result.file); }
    // The running figures over the participants a filter takes.
    class Figures
    {
        friend class ClassResults;
        void add(const ParticipantResult &result, int sign);

        qsizetype included = 0; // usable files the filter takes
        ItemAnalysis items;
        ChapterSpread spread;
        // The spread of each group's files the filter takes, with their number (a group
        // with none taken has no spread).
        std::unordered_map<QString, ChapterSpread> groupSpreads;
        QHash<QString, int> groupTaken;
    };
    // The figures the filter would take, worked out over the participants as they stand,
    // these figures left as they are: beside the window's thread, for a large class.
    Figures figuresFor(const ParticipantFilter &filter) const;
    // Takes the filter with its figures, worked out by figuresFor() over these participants.
    void setFilter(const ParticipantFilter &filter, Figures figures);
    // Works the running figures out again over the participants the new filter takes.
    void setFilter(const ParticipantFilter &filter) { setFilter(filter, figuresFor(filter)); }

    // Every question in chapter order, with the upper and lower groups' ticks (worked out
    // when asked: questionStatistics() in ClassGroups.h).
    std::vector<QuestionStatistics> questions() const;

    // Every row has a key that stays while the row lives, whatever is removed before it;
    // the rows stand in the order of their keys, so taking rows out renumbers nothing.
    using RowKey = quint64;
    RowKey keyAt(qsizetype row) const { return m_keys[std::size_t(row)]; }
    qsizetype rowOfKey(RowKey key) const;
    // The row of a usable file, or -1.
    qsizetype rowOf(const QString &file) const;

    void reserve(std::size_t files);
    void append(ParticipantResult result);
    void replace(qsizetype row, ParticipantResult result);
    // Takes `count` rows out from `first` on.
    void removeRange(qsizetype first, qsizetype count);

    // An unusable file's reason, replacing an earlier one of the same file.
    void setUnusable(const UnusableFile &file);
    void removeUnusable(const QString &file);

    void clear();

    // The whole folder at once, for exports without a window: every part goes straight in,
    // so nothing is held twice. False when the folder cannot be read.
    bool readFolder(const QString &folder);

private:
    void addFigures(const ParticipantResult &result);
    void removeFigures(const ParticipantResult &result);

    std::vector<ParticipantResult> m_results;
    std::vector<RowKey> m_keys; // of each row, rising
    // Standard containers where Qt's would share their data with a copy made beside the
    // window's thread, and so make the window's thread copy all of it at its next change.
    std::unordered_map<QString, RowKey> m_keyOf;
    RowKey m_nextKey = 0;
    QMap<QString, QString> m_unusable;
    QHash<QString, int> m_groupFiles; // per group its files, whatever the filter takes
    ParticipantFilter m_filter;
    Figures m_figures;
};
