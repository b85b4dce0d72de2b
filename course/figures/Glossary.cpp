/*
 * Holds the German explanations of the course figures and looks up one by its term. The texts sit
 * in a constant list built on first use, and meaning() searches it before the list of comparison
 * terms. Several texts repeat limits and formulas that the calculations hold for themselves, among
 * them those in ItemAnalysis.cpp. Nothing ties the two together in code, so a change to a limit
 * there needs the same change in the wording here.
 */
#include "Glossary.h"

namespace Glossary {

// Some entries describe results of QuestionStatistics: Lösungsquote is facility(), Ganz richtig is
// fullyRightShare(), and Hinweis names the two texts of hint() with their limits of 0,20 and ten
// participants. Messfehler can be checked by hand: a Standardabweichung of 10 with an Alpha of
// 0,75 gives 10 × √0,25 = 5 points, and a negative Alpha, counted as 0, gives the full 10.
const QList<Entry> &entries()
{
    // Initialised once even if several threads make the first call together, and constant from
    // then on, so it can be read without a lock. The order written here is the order in which
    // anyone going through the list meets the terms.
    static const QList<Entry> glossary{
        {QStringLiteral("Teilnehmer"),
         QStringLiteral("Die auswertbaren Dateien, die das Kapitel bestätigt haben; bei „Gesamt“ die, die alle "
                        "sechs Kapitel bestätigt haben.")},
        {QStringLiteral("Bearbeitet"),
         QStringLiteral("Wie viele der sechs Kapitel ein Teilnehmer bestätigt hat. Nur bestätigte Kapitel werden "
                        "ausgewertet; ein offenes Kapitel bleibt in der Tabelle leer.")},
        {QStringLiteral("Gesamt"),
         QStringLiteral("Das Ergebnis eines Teilnehmers über die Kapitel, die er bestätigt hat: der Anteil der "
                        "richtig beantworteten Antworten an allen Antworten dieser Kapitel. Offene Kapitel zählen "
                        "nicht mit; wer weniger Kapitel bestätigt hat, wird also über weniger Fragen bewertet. In "
                        "den Kennzahlen je Kapitel steht „Gesamt“ für die Teilnehmer, die alle sechs Kapitel "
                        "bestätigt haben.")},
        {QStringLiteral("Gruppe"),
         QStringLiteral("Ein Unterordner des Kursordners mit allen Dateien darin, auch in tieferen Ordnern; "
                        "„(ohne Gruppe)“ sind die Dateien, die im Kursordner selbst liegen.")},
        {QStringLiteral("Lösungsquote"),
         QStringLiteral("Mittlerer Anteil der vier Antworten einer Frage, die richtig beantwortet wurden "
                        "(angekreuzt, wo Ankreuzen richtig ist, sonst frei). Schon ohne jedes Kreuz kommen oft "
                        "40 % zusammen; Werte unter 50 % verdienen einen Blick.")},
        {QStringLiteral("Ganz richtig"),
         QStringLiteral("Anteil der Teilnehmer, die alle vier Antworten der Frage richtig haben. Unter 10 % ist "
                        "die Frage sehr schwer oder missverständlich.")},
        {QStringLiteral("Trennschärfe"),
         QStringLiteral("Korrelation der Punkte in der Frage mit den Punkten im übrigen Kapitel: Wer sonst gut "
                        "ist, löst auch diese Frage. Ab 0,20 trennt die Frage gut; darunter oder negativ prüfen.")},
        {QStringLiteral("Hinweis"),
         QStringLiteral("„negative Trennschärfe“ (unter 0) oder „geringe Trennschärfe“ (unter 0,20), ab zehn "
                        "Teilnehmern im Kapitel.")},
        {QStringLiteral("Angekreuzt"),
         QStringLiteral("Anteil der Teilnehmer, die die Antwort angekreuzt haben; ✓ markiert die Antworten, die "
                        "anzukreuzen sind.")},
        {QStringLiteral("Angekreuzt oben"),
         QStringLiteral("Derselbe Anteil in der oberen Gruppe: den 27 % der Teilnehmer mit den meisten Punkten "
                        "im Kapitel. Eine falsche Antwort, die oben öfter angekreuzt wird als unten, deutet auf "
                        "einen Fehler im Schlüssel oder im Text.")},
        {QStringLiteral("Angekreuzt unten"),
         QStringLiteral("Derselbe Anteil in der unteren Gruppe: den 27 % der Teilnehmer mit den wenigsten "
                        "Punkten im Kapitel.")},
        {QStringLiteral("Mittelwert"), QStringLiteral("Durchschnitt der Kapitelergebnisse in Prozent.")},
        {QStringLiteral("Median"),
         QStringLiteral("Das mittlere Kapitelergebnis: die eine Hälfte liegt darüber, die andere darunter.")},
        {QStringLiteral("Standardabweichung"),
         QStringLiteral("Wie weit die Kapitelergebnisse um den Mittelwert streuen, in Prozentpunkten.")},
        {QStringLiteral("Alpha"),
         QStringLiteral("Cronbachs Alpha: wie einheitlich die Fragen des Kapitels dasselbe messen, höchstens 1. "
                        "Ab 0,70 ist das Kapitel ein verlässliches Maß; unter 0,50 unterscheidet es Teilnehmer "
                        "kaum. Ein negativer Wert heißt, dass die Fragen gegeneinander arbeiten: Wer die eine "
                        "richtig beantwortet, beantwortet die andere eher falsch; die Fragen sollten geprüft "
                        "werden.")},
        {QStringLiteral("Messfehler"),
         QStringLiteral("Standardabweichung × √(1 − Alpha), in Prozentpunkten: um etwa so viel kann das Ergebnis "
                        "eines Teilnehmers zufällig schwanken. Ein negatives Alpha zählt hier als 0, sodass der "
                        "Messfehler nie größer ist als die Standardabweichung.")},
        {QStringLiteral("Boxplot"),
         QStringLiteral("Je Kapitel ein Kasten über die Kapitelergebnisse der Teilnehmer, die es bestätigt haben: "
                        "Der Kasten reicht vom unteren zum oberen Quartil und umfasst so die mittlere Hälfte, der "
                        "Strich im Kasten ist der Median, die Linien darüber und darunter reichen bis zum höchsten "
                        "und zum niedrigsten Ergebnis. Unter dem Kapitel steht n, die Zahl dieser Teilnehmer; bei "
                        "Gruppen nebeneinander eine Zahl je Gruppe, in der Reihenfolge der Legende.")},
        {QStringLiteral("Verteilung der Gesamtergebnisse"),
         QStringLiteral("Wie viele der Teilnehmer, die alle sechs Kapitel bestätigt haben, mit ihrem Gesamt in "
                        "jedem Bereich von zehn Prozentpunkten liegen (0–9 bis 90–100).")},
    };
    return glossary;
}

// The term must match exactly, capitals included: "Alpha" finds its entry, "alpha" gives an empty
// string. Renaming a term in a list therefore means renaming it wherever it is passed in here.
QString meaning(const QString &term)
{
    // Pointers spare a copy of the lists. The first match wins, so a term entered in both lists
    // would get its meaning from entries(); at present they share none. Asking for any term builds
    // both lists, as both functions are called before the search starts.
    for (const QList<Entry> *list : {&entries(), &comparisonEntries()})
        for (const Entry &entry : *list)
            if (entry.term == term)
                return entry.meaning;
    // An unknown term is no error; callers can tell it by the empty string, since every entry has
    // a text.
    return {};
}

} // namespace Glossary
