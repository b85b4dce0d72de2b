#include "FileNameOrder.h"

#include "ClassResults.h"

#include <QCollator>

#include <algorithm>

namespace {

// One collator a thread: the report is drawn beside the window's thread.
const QCollator &germanCollator()
{
    thread_local const QCollator collator = [] {
        QCollator made{QLocale(QLocale::German, QLocale::Germany)};
        made.setNumericMode(true);
        return made;
    }();
    return collator;
}

// Names the collator holds equal (only in case, say) still get one fixed order.
bool inOrder(int order, const QString &left, const QString &right)
{
    return order != 0 ? order < 0 : left < right;
}

} // namespace

bool fileNameLess(const QString &left, const QString &right)
{
    return inOrder(germanCollator().compare(left, right), left, right);
}

QCollatorSortKey fileNameSortKey(const QString &name)
{
    return germanCollator().sortKey(name);
}

bool fileNameKeyLess(const QCollatorSortKey &leftKey, const QString &left, const QCollatorSortKey &rightKey,
                     const QString &right)
{
    return inOrder(leftKey.compare(rightKey), left, right);
}

std::vector<const ParticipantResult *> participantsByFile(const ClassResults &results)
{
    // A key per name made once beats the collator's work in each of n log n comparisons.
    std::vector<std::pair<QCollatorSortKey, const ParticipantResult *>> keyed;
    keyed.reserve(results.results().size());
    for (const ParticipantResult &result : results.results())
        if (results.isIncluded(result))
            keyed.emplace_back(fileNameSortKey(result.file), &result);
    std::sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        return fileNameKeyLess(a.first, a.second->file, b.first, b.second->file);
    });
    std::vector<const ParticipantResult *> sorted;
    sorted.reserve(keyed.size());
    for (const auto &[key, result] : keyed)
        sorted.push_back(result);
    return sorted;
}
