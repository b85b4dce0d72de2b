#include "FocusScrollArea.h"

#include <QApplication>
#include <QScrollBar>

namespace {

// On each control of a group: all the group's controls.
constexpr char GroupProperty[] = "quorvelKeptInViewWith";

} // namespace

FocusScrollArea::FocusScrollArea(QWidget *content, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(content);
    m_focusConnection = connect(qApp, &QApplication::focusChanged, this,
                                [this](QWidget *, QWidget *now) { followFocus(now); });
}

FocusScrollArea::~FocusScrollArea()
{
    // The boxes inside give up the focus while they are destroyed, after this object's own
    // part is gone; the connection must not reach it then.
    disconnect(m_focusConnection);
}

void FocusScrollArea::keepInViewTogether(const QList<QWidget *> &group)
{
    for (QWidget *control : group)
        control->setProperty(GroupProperty, QVariant::fromValue(group));
}

bool FocusScrollArea::focusNextPrevChild(bool next)
{
    // QScrollArea would scroll with a wide margin here; followFocus already scrolled just enough.
    return QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call): skips it on purpose
}

namespace {

// The least scroll that shows [start, start + length) in a view of `view` pixels.
void bringIntoView(QScrollBar *bar, int start, int length, int view)
{
    if (start < bar->value())
        bar->setValue(start);
    else if (start + length > bar->value() + view)
        bar->setValue(start + length - view);
}

} // namespace

QRect FocusScrollArea::inContent(const QWidget *control) const
{
    return {control->mapTo(widget(), QPoint(0, 0)), control->size()};
}

void FocusScrollArea::followFocus(QWidget *focused)
{
    if (!focused || !widget() || !widget()->isAncestorOf(focused))
        return;
    const QRect control = inContent(focused);
    QRect group = control;
    for (const QWidget *member : focused->property(GroupProperty).value<QList<QWidget *>>())
        group |= inContent(member);
    // Each way the group where it fits, else the control alone.
    const QRect across = group.width() <= viewport()->width() ? group : control;
    const QRect down = group.height() <= viewport()->height() ? group : control;
    bringIntoView(horizontalScrollBar(), across.left(), across.width(), viewport()->width());
    bringIntoView(verticalScrollBar(), down.top(), down.height(), viewport()->height());
}
