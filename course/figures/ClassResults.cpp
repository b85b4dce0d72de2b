/*
 * Keeps the participants as parallel vectors of results and rising keys, with a hash table from
 * file to key, so that a file leads through its key to its row. Apart from clear(), rows change
 * through append(), replace() and removeRange(), which first add to or subtract from the running
 * figures whatever the filter matches. Filter and figures must therefore belong together, and
 * setFilter() swaps both at once. The file counts per group are kept apart from the figures, so
 * groups() doesn't depend on the filter.
 */
#include "ClassResults.h"

#include "ClassGroups.h"

#include <algorithm>
#include <utility>

void ClassResults::reserve(std::size_t files)
{
    m_results.reserve(files);
    m_keys.reserve(files);
    // Told less than it has room for, the hash table would shrink, moving every entry.
    if (double(files) > double(m_keyOf.bucket_count()) * double(m_keyOf.max_load_factor()))
        m_keyOf.reserve(files);
}

qsizetype ClassResults::rowOfKey(RowKey key) const
{
    // The keys rise, so a binary search will do: with keys 0, 2, 5, key 5 gives row 2, while key 3
    // also stops at the 5, differs from it and gives -1.
    const auto found = std::lower_bound(m_keys.begin(), m_keys.end(), key);
    return found != m_keys.end() && *found == key ? qsizetype(found - m_keys.begin()) : -1;
}

qsizetype ClassResults::rowOf(const QString &file) const
{
    const auto found = m_keyOf.find(file);
    return found == m_keyOf.end() ? -1 : rowOfKey(found->second);
}

void ClassResults::addFigures(const ParticipantResult &result)
{
    if (isIncluded(result))
        m_figures.add(result, +1);
}

void ClassResults::removeFigures(const ParticipantResult &result)
{
    if (isIncluded(result))
        m_figures.add(result, -1);
}

void ClassResults::Figures::add(const ParticipantResult &result, int sign)
{
    included += sign;
    if (sign > 0) {
        items.add(result);
        spread.add(result);
    } else {
        items.remove(result);
        spread.remove(result);
    }
    const QString group = groupOf(result.file);
    int &taken = groupTaken[group];
    taken += sign;
    // Once the last taken file of a group leaves, its count and spread go together, and
    // groupSpreads() then finds no entry. The reference into the hash is invalid after the
    // removal.
    if (taken == 0) {
        groupTaken.remove(group);
        groupSpreads.erase(group);
    } else if (sign > 0) {
        groupSpreads[group].add(result);
    } else {
        groupSpreads[group].remove(result);
    }
}

ClassResults::Figures ClassResults::figuresFor(const ParticipantFilter &filter) const
{
    Figures figures;
    for (const ParticipantResult &result : m_results)
        if (filter.matches(result.file))
            figures.add(result, +1);
    return figures;
}

// The figures must come from this filter and the present rows; otherwise a later removal would
// subtract participants who were never added.
void ClassResults::setFilter(const ParticipantFilter &filter, Figures figures)
{
    m_filter = filter;
    m_figures = std::move(figures);
}

NamedSpreads ClassResults::groupSpreads() const
{
    const QStringList names = groups();
    NamedSpreads spreads;
    spreads.reserve(std::size_t(names.size()));
    for (const QString &name : names) {
        const auto found = m_figures.groupSpreads.find(name);
        // Static, because the list returned points to it after this call has ended.
        static const ChapterSpread none;
        spreads.emplace_back(name, found == m_figures.groupSpreads.end() ? &none : &found->second);
    }
    return spreads;
}

QStringList ClassResults::groups() const
{
    QStringList groups;
    groups.reserve(m_groupFiles.size());
    for (auto it = m_groupFiles.keyBegin(); it != m_groupFiles.keyEnd(); ++it)
        groups.append(*it);
    std::sort(groups.begin(), groups.end(), inGroupOrder);
    return groups;
}

void ClassResults::visitGroups(const QStringList &groups,
                               const std::function<void(qsizetype, const ParticipantResult &)> &visit) const
{
    QHash<QString, qsizetype> indexOf;
    for (qsizetype index = 0; index < groups.size(); ++index)
        indexOf.insert(groups.at(index), index);
    for (const ParticipantResult &result : m_results)
        if (const auto found = indexOf.constFind(groupOf(result.file));
            found != indexOf.cend() && isIncluded(result))
            visit(*found, result);
}

std::vector<QuestionStatistics> ClassResults::questions() const
{
    return questionStatistics(m_figures.items, m_results, m_filter);
}

// The file must not have a row yet: emplace() leaves an existing entry alone, so rowOf() would not
// find the second row. The move comes last because the lines before it read the result.
void ClassResults::append(ParticipantResult result)
{
    addFigures(result);
    ++m_groupFiles[groupOf(result.file)];
    m_keyOf.emplace(result.file, m_nextKey);
    m_keys.push_back(m_nextKey++);
    m_results.push_back(std::move(result));
}

// The key, the file's entry and the group's count stay untouched, so the new result must be of the
// same file as the old one.
void ClassResults::replace(qsizetype row, ParticipantResult result)
{
    ParticipantResult &old = m_results[std::size_t(row)];
    removeFigures(old);
    addFigures(result);
    old = std::move(result);
}

void ClassResults::removeRange(qsizetype first, qsizetype count)
{
    const auto begin = m_results.begin() + first;
    // Runs before the rows are erased, since the figures, the file and the group are all read from
    // them.
    for (auto it = begin; it != begin + count; ++it) {
        removeFigures(*it);
        m_keyOf.erase(it->file);
        if (const QString group = groupOf(it->file); --m_groupFiles[group] == 0)
            m_groupFiles.remove(group);
    }
    m_results.erase(begin, begin + count);
    m_keys.erase(m_keys.begin() + first, m_keys.begin() + first + count);
}

void ClassResults::setUnusable(const UnusableFile &file)
{
    m_unusable.insert(file.file, file.reason);
}

void ClassResults::removeUnusable(const QString &file)
{
    m_unusable.remove(file);
}

void ClassResults::clear()
{
    // The filter belongs to the trainer's view, not to the class read.
    const ParticipantFilter filter = m_filter;
    *this = ClassResults();
    m_filter = filter;
}

bool ClassResults::readFolder(const QString &folder)
{
    bool readable = true;
    ClassScanRequest request;
    request.folder = folder;
    scanClass(
        std::move(request), [] { return false; },
        [&](ClassBatch &&batch, int, int total) {
            if (m_results.empty())
                reserve(std::size_t(total));
            // One unreadable batch settles the answer, though what the batches bring is still
            // taken in.
            readable = readable && !batch.folderUnreadable;
            for (ParticipantResult &result : batch.results)
                append(std::move(result));
            for (const UnusableFile &file : batch.unusable)
                setUnusable(file);
        });
    return readable;
}
