/*
 * Tests files against a filter by subfolder and text, and derives, names and orders the groups
 * from the relative paths.
 */
#include "ParticipantFilter.h"

#include <QStringList>

bool ParticipantFilter::matches(const QString &file) const
{
    if (!group.isEmpty() && groupOf(file) != group)
        return false;
    // An empty text is contained in every name, so a filter with neither part set takes every
    // file.
    return file.contains(text, Qt::CaseInsensitive);
}

QString ParticipantFilter::description() const
{
    QStringList parts;
    if (!text.isEmpty())
        parts.append(QStringLiteral("Filter „%1“").arg(text));
    if (!group.isEmpty())
        parts.append(QStringLiteral("Gruppe „%1“").arg(group));
    return parts.join(QStringLiteral(", "));
}

QString ungroupedName()
{
    return QStringLiteral("(ohne Gruppe)");
}

bool inGroupOrder(const QString &first, const QString &second)
{
    const bool firstLast = first == ungroupedName();
    const bool secondLast = second == ungroupedName();
    // Equal names give false, as a sort needs. "Z" still precedes "(ohne Gruppe)", although "("
    // sorts before letters.
    return firstLast != secondLast ? secondLast : first < second;
}

bool hasSubfolderGroups(const QStringList &groups)
{
    return groups.size() > 1 || (groups.size() == 1 && groups.constFirst() != ungroupedName());
}

QString groupOf(const QString &file)
{
    // Only the first slash counts: "A/B/x.dat" gives "A".
    const qsizetype slash = file.indexOf(u'/');
    return slash < 0 ? ungroupedName() : file.left(slash);
}
