#include "GuiTestSetup.h"

#include "ApplicationSetup.h"

#include <QApplication>

namespace GuiTestSetup {

void configure()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    Q_ASSERT(app);
    ApplicationSetup::configure(*app);
    // Otherwise the first closed main window would quit, and every later exec() would
    // return at once.
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace GuiTestSetup
