#include "ClassCoverage.h"

#include "ClassResults.h"

#include <QDir>

QString fileCountText(qsizetype count)
{
    return count == 1 ? QStringLiteral("1 Datei") : QStringLiteral("%1 Dateien").arg(count);
}

QString coverageText(const ClassResults &results, bool partial)
{
    const QString counts = QStringLiteral("%1 ausgewertet, %2 nicht auswertbar")
                               .arg(fileCountText(qsizetype(results.results().size())))
                               .arg(results.unusable().size());
    if (!partial)
        return counts + u'.';
    return QStringLiteral("Unvollständig: Das Lesen wurde abgebrochen, enthalten sind nur die bis dahin "
                          "gelesenen Dateien (%1).")
        .arg(counts);
}

QString noAnswerFilesText(const QString &folder)
{
    return QStringLiteral("Keine Antwortdateien in %1 gefunden.").arg(QDir::toNativeSeparators(folder));
}

QString noMatchText(const ParticipantFilter &filter)
{
    if (filter.group.isEmpty())
        return QStringLiteral("Keine Antwortdatei passt zum Filter „%1“.").arg(filter.text);
    if (filter.text.isEmpty())
        return QStringLiteral("Keine Antwortdatei in der Gruppe „%1“.").arg(filter.group);
    return QStringLiteral("Keine Antwortdatei in der Gruppe „%1“ passt zum Filter „%2“.").arg(filter.group, filter.text);
}

QString nothingReadText()
{
    return QStringLiteral("Das Lesen wurde abgebrochen, bevor eine Datei gelesen war. "
                          "„Neu einlesen“ (F5) liest den Ordner.");
}
