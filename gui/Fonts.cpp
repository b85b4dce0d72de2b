#include "Fonts.h"

#include <QStringList>

namespace {

QFont font(const QString &family, int pixelSize, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

const QString SansSerif = QStringLiteral("MS Sans Serif");

} // namespace

namespace Fonts {

QFont windowFont()
{
    return font(SansSerif, 11, false);
}

QFont questionFont()
{
    return font(SansSerif, 13, true);
}

QFont optionFont()
{
    return font(SansSerif, 13, false);
}

QFont arial(int pixelSize, bool bold)
{
    return font(QStringLiteral("Arial"), pixelSize, bold);
}

void installSubstitutions()
{
    const QStringList liberation{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                 QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(SansSerif, liberation);
    QFont::insertSubstitutions(QStringLiteral("Arial"), liberation);
}

} // namespace Fonts
