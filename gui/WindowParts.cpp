#include "WindowParts.h"

#include "Branding.h"
#include "Fonts.h"

#include <QLabel>
#include <QPushButton>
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

QLabel *addFooter(QWidget *parent, const QString &objectName, const QRect &geometry)
{
    auto *footer = new QLabel(Branding::publisherNotice(), parent);
    footer->setObjectName(objectName);
    footer->setFont(Fonts::arial(12));
    QRect place = geometry;
    place.setWidth(qMax(geometry.width(), footer->sizeHint().width()));
    footer->setGeometry(place);
    return footer;
}

QPushButton *addButton(QWidget *parent, const QString &objectName, const QString &caption,
                       const QRect &geometry, const QIcon &icon)
{
    auto *button = new QPushButton(icon, caption, parent);
    button->setObjectName(objectName);
    button->setAccessibleName(QString(caption).remove(u'&'));
    button->setGeometry(geometry);
    return button;
}

} // namespace WindowParts
