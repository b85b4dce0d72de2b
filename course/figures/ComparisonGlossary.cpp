/*
 * Supplies the German terms and explanations for comparing two readings, as a list that meaning()
 * searches after entries().
 */
#include "Glossary.h"

namespace Glossary {

// The wording fixes the formulas: with Vorher 60 and Nachher 80, Differenz is 20 and Lernzuwachs
// 20 ÷ (100 − 60) = 0,50. At Vorher 100 the divisor would be 0, which is why the text speaks of an
// empty value there.
const QList<Entry> &comparisonEntries()
{
    // Built once, on the first call; the reference returned stays valid afterwards, so callers may
    // keep pointers to entries.
    static const QList<Entry> glossary{
        {QStringLiteral("Paare"),
         QStringLiteral(
             "Die Teilnehmer, die das Kapitel vorher und nachher bestätigt haben; bei „Gesamt“ die, "
             "die in beiden Auswertungen alle sechs Kapitel bestätigt haben. Eine Datei ist derselbe "
             "Teilnehmer, wenn ihr Pfad im Ordner derselbe ist; Groß- und Kleinschreibung zählen "
             "nicht.")},
        {QStringLiteral("Vorher"),
         QStringLiteral(
             "Mittelwert der Kapitelergebnisse der Paare in der früheren Auswertung, in Prozent.")},
        {QStringLiteral("Nachher"),
         QStringLiteral(
             "Mittelwert der Kapitelergebnisse derselben Paare in der späteren Auswertung, in Prozent.")},
        {QStringLiteral("Differenz"), QStringLiteral("Nachher − Vorher, in Prozentpunkten.")},
        {QStringLiteral("Lernzuwachs"),
         QStringLiteral(
             "Differenz ÷ (100 − Vorher): der Anteil dessen, was vorher noch zu lernen war, der "
             "gelernt wurde. 0,50 heißt, die Hälfte der vorher fehlenden Prozentpunkte ist "
             "dazugekommen; negativ, wo das Kapitel nachher schlechter ausfiel. Leer, wo vorher alle "
             "Paare 100 % hatten.")},
        {QStringLiteral("Besser"), QStringLiteral("Die Paare, deren Ergebnis nachher höher ist als vorher.")},
        {QStringLiteral("Schlechter"),
         QStringLiteral("Die Paare, deren Ergebnis nachher niedriger ist als vorher.")},
    };
    return glossary;
}

} // namespace Glossary
