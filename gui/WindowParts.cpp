#include "WindowParts.h"

#include "Branding.h"
#include "Fonts.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace WindowParts {

QPalette designedPalette()
{
    struct RoleColours {
        QPalette::ColorRole role;
        QRgb enabled; // active and inactive windows alike
        QRgb disabled;
    };
    static constexpr RoleColours Colours[] = {
        {QPalette::WindowText, 0xff000000, 0xffbebebe},
        {QPalette::Button, 0xffefefef, 0xffefefef},
        {QPalette::Light, 0xffffffff, 0xffffffff},
        {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
        {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Text, 0xff000000, 0xffbebebe},
        {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xff000000, 0xffbebebe},
        {QPalette::Base, 0xffffffff, 0xffefefef},
        {QPalette::Window, 0xffefefef, 0xffefefef},
        {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
        {QPalette::Highlight, 0xff308cc6, 0xff919191},
        // White on the highlight's blue reaches only 3.7 : 1; black reaches 5.7 : 1.
        {QPalette::HighlightedText, 0xff000000, 0xffffffff},
        {QPalette::Link, 0xff0000ff, 0xff0000ff},
        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000},
        // Opaque, and dark enough for 4.6 : 1 on white.
        {QPalette::PlaceholderText, 0xff757575, 0xff757575},
    };
    QPalette palette;
    for (const RoleColours &colours : Colours) {
        palette.setColor(QPalette::Active, colours.role, QColor::fromRgba(colours.enabled));
        palette.setColor(QPalette::Inactive, colours.role, QColor::fromRgba(colours.enabled));
        palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
    }
    return palette;
}

void setDesignedColours(QWidget *window)
{
    window->setPalette(designedPalette());
}

void setWindowLook(QWidget *window)
{
    QPalette palette = designedPalette();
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
