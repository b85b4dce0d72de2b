#include "WindowParts.h"

#include "Branding.h"
#include "Fonts.h"

#include <QLabel>
#include <QWidget>

namespace WindowParts {

void setWindowLook(QWidget *window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::white);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->setFont(Fonts::windowFont());
}

QLabel *addFooter(QWidget *parent, const QPoint &topLeft, const QString &objectName)
{
    auto *footer = new QLabel(Branding::publisherNotice(), parent);
    footer->setObjectName(objectName);
    footer->setFont(Fonts::arial(12));
    // The notice is designed for a 422-pixel strip; a wider rendering font must not cut it.
    const int width = qMax(422, footer->sizeHint().width());
    footer->setGeometry(topLeft.x(), topLeft.y(), width, 15);
    return footer;
}

} // namespace WindowParts
