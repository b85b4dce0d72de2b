#include "ApplicationSetup.h"

#include "Fonts.h"
#include "KeyboardFocus.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace ApplicationSetup {

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
namespace {

bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

// A local X display (":0", ":1.0") answers on its socket; for any other form of DISPLAY
// there is nothing cheap to check, and it is taken as given.
bool localXServerAnswers(const char *display)
{
    if (display[0] != ':')
        return true;
    char *end = nullptr;
    const long number = std::strtol(display + 1, &end, 10);
    if (end == display + 1)
        return true;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "/tmp/.X11-unix/X%ld", number);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return true;
    const bool answers = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return answers;
}

} // namespace
#endif

bool displayAvailable(const char *programName)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM"))
        return true;
    const char *display = std::getenv("DISPLAY");
    const char *reason = nullptr;
    if (!display || !*display)
        reason = "DISPLAY ist nicht gesetzt";
    else if (!localXServerAnswers(display))
        reason = "der X-Server antwortet nicht";
    if (reason) {
        std::fprintf(stderr,
                     "%s: Kein Bildschirm gefunden (%s); das Programm braucht eine grafische Oberfläche.\n",
                     programName, reason);
        return false;
    }
#else
    (void)programName;
#endif
    return true;
}

void configure(QApplication &app)
{
    configureLanguage(app);
    Fonts::installSubstitutions();
    QApplication::setFont(Fonts::windowFont());
    KeyboardFocus::install(app);
}

void configureLanguage(QCoreApplication &app)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);

    auto *translator = new QTranslator(&app);
    if (translator->load(german, QStringLiteral("qtbase"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(translator);
}

} // namespace ApplicationSetup
