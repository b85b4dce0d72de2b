#include "WindowFloor.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

template <typename Control> void copyLook(const QWidget *from, Control &to)
{
    if (from->testAttribute(Qt::WA_SetFont))
        to.font = from->font();
    if (from->testAttribute(Qt::WA_SetPalette))
        to.palette = from->palette();
    to.fillsBackground = from->autoFillBackground();
}

template <typename Control> void applyLook(const Control &from, QWidget *to)
{
    if (from.font)
        to->setFont(*from.font);
    if (from.palette)
        to->setPalette(*from.palette);
    to->setAutoFillBackground(from.fillsBackground);
}

} // namespace

WindowFloor::WindowFloor(const QWidget *window)
    : m_title(window->windowTitle()), m_size(window->size()),
      m_fixedSize(window->minimumSize() == window->maximumSize())
{
    copyLook(window, m_window);
    m_focusSource = window->focusWidget();
    copyChildren(window, -1);
    m_focusSource = nullptr;
}

void WindowFloor::copyChildren(const QWidget *widget, int index)
{
    for (const QObject *child : widget->children()) {
        const auto *control = qobject_cast<const QWidget *>(child);
        if (!control || control->isWindow())
            continue;
        Control copy;
        copy.parent = index;
        copy.geometry = control->geometry();
        copyLook(control, copy);
        if (const auto *label = qobject_cast<const QLabel *>(control)) {
            copy.kind = Kind::Label;
            copy.text = label->text();
            copy.wordWrap = label->wordWrap();
            copy.textFormat = label->textFormat();
            copy.alignment = label->alignment();
            copy.pixmap = label->pixmap();
        } else if (const auto *box = qobject_cast<const QCheckBox *>(control)) {
            copy.kind = Kind::CheckBox;
            copy.text = box->text();
            copy.checked = box->isChecked();
        } else if (const auto *button = qobject_cast<const QPushButton *>(control)) {
            copy.kind = Kind::Button;
            copy.text = button->text();
            copy.icon = button->icon();
            copy.iconSize = button->iconSize();
        } else if (const auto *area = qobject_cast<const QScrollArea *>(control)) {
            copy.kind = Kind::ScrollArea;
            copy.verticalBar = area->verticalScrollBarPolicy();
            m_scrollAreaInLayout = widget->layout() != nullptr;
            m_controls.push_back(copy);
            // Its content only: the viewport and the scroll bars come with every scroll area.
            const QWidget *content = area->widget();
            if (!content)
                continue;
            Control inner;
            inner.parent = int(m_controls.size()) - 1;
            inner.geometry = content->geometry();
            copyLook(content, inner);
            m_controls.push_back(inner);
            copyChildren(content, int(m_controls.size()) - 1);
            continue;
        }
        if (control == m_focusSource)
            m_focus = int(m_controls.size());
        m_controls.push_back(copy);
        if (copy.kind == Kind::Container)
            copyChildren(control, int(m_controls.size()) - 1);
    }
}

std::unique_ptr<QDialog> WindowFloor::build(QWidget *parent, const QString &objectName) const
{
    auto dialog = std::make_unique<QDialog>(parent);
    dialog->setObjectName(objectName);
    dialog->setWindowTitle(m_title);
    applyLook(m_window, dialog.get());

    std::vector<QWidget *> made;
    made.reserve(m_controls.size());
    for (const Control &control : m_controls) {
        QWidget *owner = control.parent < 0 ? dialog.get() : made[std::size_t(control.parent)];
        QWidget *widget = nullptr;
        switch (control.kind) {
        case Kind::Container:
            if (auto *area = qobject_cast<QScrollArea *>(owner)) {
                widget = new QWidget;
                widget->setFixedSize(control.geometry.size());
                applyLook(control, widget);
                area->setWidget(widget);
                made.push_back(widget);
                continue;
            }
            widget = new QWidget(owner);
            break;
        case Kind::ScrollArea: {
            auto *area = new QScrollArea(owner);
            area->setFrameShape(QFrame::NoFrame);
            area->setVerticalScrollBarPolicy(control.verticalBar);
            if (m_scrollAreaInLayout) {
                auto *frame = new QVBoxLayout(owner);
                frame->setContentsMargins(0, 0, 0, 0);
                frame->addWidget(area);
            }
            widget = area;
            break;
        }
        case Kind::Label: {
            auto *label = new QLabel(owner);
            label->setTextFormat(control.textFormat);
            label->setAlignment(control.alignment);
            label->setWordWrap(control.wordWrap);
            if (control.pixmap.isNull())
                label->setText(control.text);
            else
                label->setPixmap(control.pixmap);
            widget = label;
            break;
        }
        case Kind::CheckBox: {
            auto *box = new QCheckBox(control.text, owner);
            box->setChecked(control.checked);
            widget = box;
            break;
        }
        case Kind::Button: {
            auto *button = new QPushButton(control.icon, control.text, owner);
            button->setIconSize(control.iconSize);
            widget = button;
            break;
        }
        }
        applyLook(control, widget);
        if (!m_scrollAreaInLayout || control.kind != Kind::ScrollArea)
            widget->setGeometry(control.geometry);
        made.push_back(widget);
    }

    if (m_focus >= 0)
        made[std::size_t(m_focus)]->setFocus();
    if (m_fixedSize)
        dialog->setFixedSize(m_size);
    else
        dialog->resize(m_size);
    return dialog;
}
