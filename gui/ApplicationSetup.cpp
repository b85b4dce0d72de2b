#include "ApplicationSetup.h"

#include "Fonts.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace ApplicationSetup {

bool displayAvailable(const char *programName)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const auto isSet = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM")) {
        std::fprintf(stderr,
                     "%s: Kein Bildschirm gefunden (DISPLAY ist nicht gesetzt); "
                     "das Programm braucht eine grafische Oberfläche.\n",
                     programName);
        return false;
    }
#else
    (void)programName;
#endif
    return true;
}

void configure(QApplication &app)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);

    auto *translator = new QTranslator(&app);
    if (translator->load(german, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(translator);

    Fonts::installSubstitutions();
    QApplication::setFont(Fonts::windowFont());
}

} // namespace ApplicationSetup
