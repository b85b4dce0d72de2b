#include "LayoutCheck.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>

namespace {

// A picture made for a lower pixel density would be blown up and blurred.
QString pictureFault(const QLabel *label)
{
    const QPixmap pixmap = label->pixmap();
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

QString contentFault(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return labelFault(label);
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return buttonFault(button);
    return {};
}

} // namespace

namespace LayoutCheck {

QWidget *contentOf(QWidget *window)
{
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
        if (!content->rect().contains(control->geometry()))
            found.append(name + QStringLiteral(" sticks out"));
        if (const QString fault = contentFault(control); !fault.isEmpty())
            found.append(name + QStringLiteral(": ") + fault);
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (control->geometry().intersects(controls[j]->geometry()))
                found.append(name + QStringLiteral(" overlaps ") + controls[j]->objectName());
    }
    return found;
}

} // namespace LayoutCheck
