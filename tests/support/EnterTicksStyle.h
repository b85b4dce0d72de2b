#pragma once

#include "KeyboardFocus.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyle>

// A style that makes a tick box click itself on Enter, as Qt's tick boxes do under GNOME's
// platform theme: it gives every box a filter of its own, which sees keys before the box.
class EnterTicksStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void polish(QWidget *widget) override
    {
        QProxyStyle::polish(widget);
        if (qobject_cast<QCheckBox *>(widget))
            widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event) : nullptr;
        if (key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            static_cast<QCheckBox *>(watched)->click();
            return true;
        }
        return QProxyStyle::eventFilter(watched, event);
    }
};

// Puts the style, around the programs' own, in place for one test, and the programs' own
// back afterwards.
class EnterTicksStyleInUse
{
public:
    EnterTicksStyleInUse() : m_previous(baseName())
    {
        QApplication::setStyle(new EnterTicksStyle(KeyboardFocus::strongFocusFrameStyle(m_previous)));
    }
    ~EnterTicksStyleInUse() { QApplication::setStyle(KeyboardFocus::strongFocusFrameStyle(m_previous)); }
    EnterTicksStyleInUse(const EnterTicksStyleInUse &) = delete;
    EnterTicksStyleInUse &operator=(const EnterTicksStyleInUse &) = delete;

private:
    static QString baseName()
    {
        QStyle *style = QApplication::style();
        while (auto *proxy = qobject_cast<QProxyStyle *>(style))
            style = proxy->baseStyle();
        return style->name();
    }

    QString m_previous;
};
