/*
 * Builds the German sentences that tell the user how many files were evaluated, how current they
 * are, and why there may be nothing to show. The functions keep no state: they put a ReadingState,
 * a filter or plain counts into fixed patterns, sharing countText() for numbers and momentText()
 * for times. Where a folder is both unreachable and only partly read, the sentences about coverage
 * and saving mention the unreachable folder.
 */
#include "ClassCoverage.h"

#include "ClassResults.h"

#include <QDir>
#include <QLocale>

QString countText(qsizetype count)
{
    return QLocale(QLocale::German).toString(count);
}

QString fileCountText(qsizetype count)
{
    return count == 1 ? QStringLiteral("1 Datei") : QStringLiteral("%1 Dateien").arg(countText(count));
}

// Depends on the day of the call: the same moment gains its date once midnight has passed.
QString momentText(const QDateTime &moment)
{
    return moment.date() == QDate::currentDate() ? moment.toString(QStringLiteral("HH:mm"))
                                                 : moment.toString(QStringLiteral("dd.MM.yyyy, HH:mm"));
}

QString coverageText(const ClassResults &results, const ReadingState &state)
{
    // Carries no full stop, because it also goes inside brackets and before one.
    const QString counts = QStringLiteral("%1 ausgewertet, %2 nicht auswertbar")
                               .arg(fileCountText(qsizetype(results.results().size())))
                               .arg(countText(results.unusable().size()));
    // Needs both times. If the folder was never listed there is no moment to name, and the text
    // falls through to the partial or plain form.
    if (state.unreachableSince.isValid() && state.lastSeen.isValid())
        return QStringLiteral("Stand von %1, der Ordner ist seit %2 nicht erreichbar: %3.")
            .arg(momentText(state.lastSeen), momentText(state.unreachableSince), counts);
    if (!state.partial)
        return counts + u'.';
    return QStringLiteral("Unvollständig: Das Lesen wurde abgebrochen, enthalten sind nur die bis dahin "
                          "gelesenen Dateien (%1).")
        .arg(counts);
}

QString savedText(const QString &paths, const ReadingState &state)
{
    // Both values go into one arg() call, which fills the places in a single pass: a path
    // containing %1 or %2 is left as it is.
    if (state.unreachableSince.isValid() && state.lastSeen.isValid())
        return QStringLiteral("Gespeichert, Stand von %1 (Ordner nicht erreichbar): %2")
            .arg(momentText(state.lastSeen), paths);
    return (state.partial ? QStringLiteral("Gespeichert, unvollständig (Lesen abgebrochen): %1")
                          : QStringLiteral("Gespeichert: %1"))
        .arg(paths);
}

// Expects unreachableSince to be valid; only lastSeen is tested here.
QString unreachableText(const QString &folder, const ReadingState &state)
{
    QString text = QStringLiteral("Der Ordner %1 ist nicht erreichbar (seit %2).")
                       .arg(QDir::toNativeSeparators(folder), momentText(state.unreachableSince));
    if (state.lastSeen.isValid())
        text += QStringLiteral(" Die Tabelle zeigt den Stand von %1.").arg(momentText(state.lastSeen));
    return text;
}

QString polledFoldersText(int folders, int everySeconds)
{
    if (folders == 1)
        return QStringLiteral("1 Ordner wird nur alle %1 Sekunden auf Änderungen geprüft.").arg(everySeconds);
    return QStringLiteral("%1 Ordner werden nur alle %2 Sekunden auf Änderungen geprüft.")
        .arg(folders)
        .arg(everySeconds);
}

QString noAnswerFilesText(const QString &folder)
{
    return QStringLiteral("Keine Antwortdateien in %1 gefunden.").arg(QDir::toNativeSeparators(folder));
}

QString noMatchText(const ParticipantFilter &filter)
{
    // With neither a group nor a text set, this first form is the one returned.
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
