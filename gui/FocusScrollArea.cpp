#include "FocusScrollArea.h"

#include <QApplication>
#include <QScrollBar>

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

void FocusScrollArea::scrollToTop(const QWidget *control)
{
    verticalScrollBar()->setValue(control->mapTo(widget(), QPoint(0, 0)).y());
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

void FocusScrollArea::followFocus(QWidget *focused)
{
    if (!focused || !widget() || !widget()->isAncestorOf(focused))
        return;
    const QRect area(focused->mapTo(widget(), QPoint(0, 0)), focused->size());
    bringIntoView(horizontalScrollBar(), area.left(), area.width(), viewport()->width());
    bringIntoView(verticalScrollBar(), area.top(), area.height(), viewport()->height());
}
