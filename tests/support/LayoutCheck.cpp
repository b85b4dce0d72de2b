/*
 * Looks for layout faults in a window's controls and returns each as a line of text, with an empty
 * string or list for none. contentOf finds the widget that holds the controls, controlsOf lists
 * them, and faults checks that list for position, overlap and content, where contentFault picks
 * the check by widget type. screenFaults needs a shown, active window, since it moves the focus
 * from control to control; it does not put the focus back.
 */
#include "LayoutCheck.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// A picture made for a lower pixel density would be blown up and blurred.
QString pictureFault(const QLabel *label)
{
    const QPixmap pixmap = label->pixmap();
    // Both sizes are in device-independent units: 200 pixels at ratio 2 count as 100 against the
    // label's width.
    if (pixmap.deviceIndependentSize().width() > label->width() ||
        pixmap.deviceIndependentSize().height() > label->height())
        return QStringLiteral("picture larger than its label");
    if (!qFuzzyCompare(pixmap.devicePixelRatio(), label->devicePixelRatioF()))
        return QStringLiteral("picture drawn at pixel ratio %1 on a screen of %2")
            .arg(pixmap.devicePixelRatio())
            .arg(label->devicePixelRatioF());
    return {};
}

QString labelFault(const QLabel *label)
{
    if (!label->pixmap().isNull())
        return pictureFault(label);
    const QFontMetrics metrics(label->font());
    // Wrapped text is measured at the label's own width with 10000 of height to grow into, so lack
    // of space shows as height. Unwrapped text gets room both ways and shows its natural size.
    const QRect needed =
        label->wordWrap()
            ? metrics.boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, label->text())
            : metrics.boundingRect(QRect(0, 0, 10000, 10000), 0, label->text());
    if (needed.width() > label->width() || needed.height() > label->height())
        return QStringLiteral("text needs %1 x %2").arg(needed.width()).arg(needed.height());
    return {};
}

// Tick boxes stand one text row apart, closer than their style would space them: there
// only the text has to fit in height.
QString buttonFault(const QAbstractButton *button)
{
    if (!button->icon().isNull()) {
        const qreal screenRatio = button->devicePixelRatioF();
        // Asks for the icon at the size and ratio the screen needs. An icon that holds only 32 x
        // 32 pixels, asked for 32 x 32 at ratio 2, comes back at ratio 1 and is reported.
        const qreal iconRatio = button->icon().pixmap(button->iconSize(), screenRatio).devicePixelRatio();
        if (!qFuzzyCompare(iconRatio, screenRatio))
            return QStringLiteral("icon drawn at pixel ratio %1 on a screen of %2")
                .arg(iconRatio)
                .arg(screenRatio);
    }
    const QSize hint = button->sizeHint();
    const int textHeight = QFontMetrics(button->font()).height();
    const int height = qobject_cast<const QCheckBox *>(button) ? textHeight : qMax(textHeight, hint.height());
    if (hint.width() > button->width() || height > button->height())
        return QStringLiteral("needs %1 x %2").arg(hint.width()).arg(height);
    return {};
}

// Controls of other types pass here, so for them only position, overlap and focus are checked.
QString contentFault(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return labelFault(label);
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return buttonFault(button);
    return {};
}

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// A scroll bar must reach as far as the content reaches past the view.
QString scrollFault(const QScrollBar *bar, int contentLength, int viewLength, const char *direction)
{
    // Content of 900 in a view of 600 needs a maximum of at least 300. Content smaller than the
    // view gives a negative difference, which passes.
    if (contentLength - viewLength > bar->maximum())
        return QStringLiteral("content %1 px past the view %2, scrolls only %3")
            .arg(contentLength - viewLength)
            .arg(QLatin1StringView(direction))
            .arg(bar->maximum());
    return {};
}

// A control larger than the view fills it; any other lies wholly inside it.
bool inView(const QRect &control, const QRect &view)
{
    // Rectangles that do not meet give an empty intersection, so a control out of view fails. In a
    // view 400 wide, a control of 600 must show 400, one of 100 all 100.
    const QRect shown = control & view;
    return shown.width() >= qMin(control.width(), view.width()) &&
           shown.height() >= qMin(control.height(), view.height());
}

} // namespace

namespace LayoutCheck {

QWidget *contentOf(QWidget *window)
{
    // A scroll area must already hold its widget here, because controlsOf dereferences the result.
    auto *area = window->findChild<QScrollArea *>();
    return area ? area->widget() : window;
}

QList<QWidget *> controlsOf(QWidget *content)
{
    QList<QWidget *> controls;
    for (QWidget *child : content->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            controls.append(child);
    return controls;
}

QStringList faults(QWidget *content, const QList<QWidget *> &controls)
{
    QStringList found;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget *control = controls[i];
        const QString name = control->objectName();
        // Geometry is relative to the parent, so it can be compared with content->rect() only for
        // direct children, which is what controlsOf returns.
        if (!content->rect().contains(control->geometry()))
            found.append(name + QStringLiteral(" sticks out"));
        if (const QString fault = contentFault(control); !fault.isEmpty())
            found.append(name + QStringLiteral(": ") + fault);
        // Starting at i + 1 reports each pair once. Controls that only touch pass: one at x 0, 10
        // wide, covers 0 to 9, so its neighbour may begin at 10.
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (control->geometry().intersects(controls[j]->geometry()))
                found.append(name + QStringLiteral(" overlaps ") + controls[j]->objectName());
    }
    return found;
}

QStringList screenFaults(QWidget *window)
{
    QStringList found;
    const QRect available = window->screen()->availableGeometry();
    if (!available.contains(window->frameGeometry()))
        found.append(QStringLiteral("frame %1 outside the available area %2")
                         .arg(rectText(window->frameGeometry()), rectText(available)));

    QWidget *content = contentOf(window);
    QWidget *view = window;
    if (auto *area = window->findChild<QScrollArea *>()) {
        // The viewport leaves out the scroll bars, so it is the area in which content can be seen.
        view = area->viewport();
        for (const QString &fault :
             {scrollFault(area->horizontalScrollBar(), content->width(), view->width(), "to the right"),
              scrollFault(area->verticalScrollBar(), content->height(), view->height(), "downwards")})
            if (!fault.isEmpty())
                found.append(fault);
    } else if (content->width() > window->width() || content->height() > window->height()) {
        found.append(QStringLiteral("content larger than the window, which does not scroll"));
    }

    for (QWidget *control : controlsOf(content)) {
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->isEnabled())
            continue;
        control->setFocus(Qt::TabFocusReason);
        // Lets any scrolling that the focus change sets off happen before the position is read.
        QCoreApplication::processEvents();
        const QString name = control->objectName();
        if (!control->hasFocus()) {
            found.append(name + QStringLiteral(" cannot take the focus"));
            continue;
        }
        // Both rectangles are mapped to the window, since their own positions are relative to
        // different widgets.
        const QRect shown(control->mapTo(window, QPoint(0, 0)), control->size());
        const QRect viewRect(view->mapTo(window, QPoint(0, 0)), view->size());
        if (!inView(shown, viewRect))
            found.append(name + QStringLiteral(" at %1 out of the view %2 with the focus")
                                    .arg(rectText(shown), rectText(viewRect)));
    }
    return found;
}

} // namespace LayoutCheck
