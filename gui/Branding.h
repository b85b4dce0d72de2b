#pragma once

#include <QString>

// Texts both programs show beside the questions.
namespace Branding {

// Title of the application; plain message boxes carry it.
inline QString applicationTitle() { return QStringLiteral("Quorvel Tarnik"); }

// The publisher's notice in every window's footer and on the chart's foot line.
inline QString publisherNotice()
{
    return QStringLiteral("© 2026 Quorvel Lernmedien · Alle Rechte vorbehalten · Nachdruck nur mit Genehmigung");
}

// The printed work the check accompanies, and its authors.
inline QString bookLine()
{
    return QStringLiteral("Die Fragen begleiten das Arbeitsbuch „Projekte sicher führen – "
                          "Methoden für Start, Planung, Steuerung und Abschluss“ "
                          "des Quorvel-Autorenteams.");
}

} // namespace Branding
