#include "KeyboardFocus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>

namespace {

// Styles draw their focus frame only once Tab has been pressed in the window, and then
// thinly; a participant who ticks with Space must see at a glance which box it ticks.
class StrongFocusFrameStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if ((element == CE_CheckBox || element == CE_RadioButton || element == CE_PushButton) &&
            option->state.testFlag(State_HasFocus))
            KeyboardFocus::drawFocusFrame(painter, option->rect, option->palette);
    }
};

// Qt presses the focused button on Enter only inside dialogs.
class EnterPressesFocusedButton : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!enter || modifiers != Qt::NoModifier || !button || !button->hasFocus() || !button->isEnabled())
            return false;
        button->click();
        return true;
    }
};

} // namespace

namespace KeyboardFocus {

void drawFocusFrame(QPainter *painter, const QRect &rect, const QPalette &palette)
{
    constexpr int Width = 2;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(
        QPen(palette.color(QPalette::Highlight), Width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->drawRect(QRectF(rect).adjusted(Width / 2.0, Width / 2.0, -Width / 2.0, -Width / 2.0));
    painter->restore();
}

QStyle *strongFocusFrameStyle(const QString &baseStyle)
{
    return new StrongFocusFrameStyle(baseStyle);
}

void install(QApplication &app)
{
    // The proxy wraps whichever style the program runs with.
    QApplication::setStyle(strongFocusFrameStyle(QApplication::style()->name()));
    app.installEventFilter(new EnterPressesFocusedButton(&app));
}

} // namespace KeyboardFocus
