#include "WindowGeometry.h"

#include "FocusScrollArea.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The window system's frame once the window has one, else the classic frame the sizes
// are designed for.
QSize frameOf(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    const QMargins margins = handle ? handle->frameMargins() : QMargins();
    if (margins.isNull())
        return WindowGeometry::ClassicFrame;
    return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}

bool isFixedSize(const QWidget *window)
{
    return window->minimumSize() == window->maximumSize();
}

// Moves every control of the window onto one content of the designed size inside a
// scroll area, keeping places, visibility, the focus order and the focused control.
void scrollEveryControl(QWidget *window, const QSize &designed)
{
    QList<QWidget *> focusOrder;
    for (QWidget *next = window->nextInFocusChain(); next != window; next = next->nextInFocusChain())
        focusOrder.append(next);
    QWidget *focused = window->focusWidget();

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("ScrolledContent"));
    content->setFixedSize(designed);
    const QList<QWidget *> controls = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    auto *area = new FocusScrollArea(content, window);
    area->setObjectName(QStringLiteral("ScrollBox"));
    for (QWidget *control : controls) {
        if (control->isWindow())
            continue;
        const bool hidden = control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide);
        control->setParent(content);
        control->setVisible(!hidden);
    }
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);

    for (qsizetype i = 1; i < focusOrder.size(); ++i)
        QWidget::setTabOrder(focusOrder[i - 1], focusOrder[i]);
    if (focused)
        focused->setFocus();
}

void makeContentScroll(QWidget *window, const QSize &designed)
{
    if (window->findChild<QScrollArea *>())
        return; // the window scrolls its content already
    scrollEveryControl(window, designed);
}

void fitToScreen(QWidget *window, const QSize &clientSize);

// A window system tells the real frame only once the window is on the screen. A window
// that was fitted with the classic frame is fitted again, once, where that frame reaches
// past the available area or where the window was made smaller than designed: it then
// takes the available size exactly.
class RefitToRealFrame : public QObject
{
public:
    RefitToRealFrame(QWidget *window, const QSize &clientSize) : QObject(window), m_clientSize(clientSize)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize)
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (!window->windowHandle() || window->windowHandle()->frameMargins().isNull())
            return false;
        window->removeEventFilter(this);
        deleteLater();
        const QScreen *screen = window->screen();
        const bool fits = screen && screen->availableGeometry().contains(window->frameGeometry());
        if (!fits || window->size() != m_clientSize)
            QMetaObject::invokeMethod(
                window, [window, clientSize = m_clientSize] { fitToScreen(window, clientSize); },
                Qt::QueuedConnection);
        return false;
    }

private:
    QSize m_clientSize;
};

void fitToScreen(QWidget *window, const QSize &clientSize)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), clientSize);
    const QSize frame = frameOf(window);
    const QSize fitted = WindowGeometry::fittedClientSize(clientSize, frame, available);
    if (fitted != clientSize)
        makeContentScroll(window, clientSize);
    if (isFixedSize(window))
        window->setFixedSize(fitted);
    else
        window->resize(fitted);
    window->move(WindowGeometry::centredFrame(fitted + frame, available).topLeft());
}

} // namespace

namespace WindowGeometry {

QSize fittedClientSize(const QSize &designed, const QSize &frame, const QRect &available)
{
    return designed.boundedTo((available.size() - frame).expandedTo(QSize(1, 1)));
}

QRect centredFrame(const QSize &outer, const QRect &available)
{
    const QSize room = available.size() - outer;
    return {available.topLeft() + QPoint(std::max(0, room.width() / 2), std::max(0, room.height() / 2)),
            outer};
}

void setClientSizeCentred(QWidget *window, const QSize &clientSize)
{
    fitToScreen(window, clientSize);
    new RefitToRealFrame(window, clientSize);
}

} // namespace WindowGeometry
