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

} // namespace

bool fileNameLess(const QString &left, const QString &right)
{
    const int order = germanCollator().compare(left, right);
    // Names the collator holds equal (only in case, say) still get one fixed order.
    return order != 0 ? order < 0 : left < right;
}

std::vector<const ParticipantResult *> participantsByFile(const ClassResults &results)
{
    std::vector<const ParticipantResult *> sorted;
    sorted.reserve(results.results().size());
    for (const ParticipantResult &result : results.results())
        if (results.isIncluded(result))
            sorted.push_back(&result);
    std::sort(sorted.begin(), sorted.end(), [](const ParticipantResult *a, const ParticipantResult *b) {
        return fileNameLess(a->file, b->file);
    });
    return sorted;
}
