#include "ExplanationPanel.h"

#include "Fonts.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

namespace {

constexpr QMargins Margins{8, 4, 8, 4};
constexpr Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignTop;

} // namespace

ExplanationPanel::ExplanationPanel(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("Explanation"));
    setAccessibleName(QStringLiteral("Erklärung"));
    // The window's grey ground sets the strip apart from the white questions above it;
    // every colour it paints with is the design's, whatever the desktop's theme.
    setPalette(WindowParts::designedPalette());
    setAutoFillBackground(true);
    setFont(Fonts::optionFont());
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Alignment);
    setContentsMargins(Margins);
    setText(hint());
}

void ExplanationPanel::follow(QCheckBox *box, const QString &explanation)
{
    m_texts.insert(box, explanation);
    // As rich text a tool tip wraps its lines instead of running across the screen.
    box->setToolTip(QStringLiteral("<p>%1</p>").arg(explanation.toHtmlEscaped()));
    box->setAccessibleDescription(explanation);
    box->installEventFilter(this);
    showCurrent();
}

QString ExplanationPanel::hint()
{
    return QStringLiteral(
        "Hier steht die Erklärung der Antwort, die den Fokus hat oder auf die der Mauszeiger "
        "zeigt.");
}

int ExplanationPanel::heightFor(const QStringList &texts, int width)
{
    const QFontMetrics metrics(Fonts::optionFont());
    const QRect area(0, 0, std::max(1, width - Margins.left() - Margins.right()), 1 << 20);
    int height = metrics.boundingRect(area, int(Alignment) | Qt::TextWordWrap, hint()).height();
    for (const QString &text : texts)
        height =
            std::max(height, metrics.boundingRect(area, int(Alignment) | Qt::TextWordWrap, text).height());
    return height + Margins.top() + Margins.bottom();
}

bool ExplanationPanel::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
        m_hovered = static_cast<const QWidget *>(watched);
        showCurrent();
        break;
    case QEvent::Leave:
        if (m_hovered == watched)
            m_hovered = nullptr;
        showCurrent();
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        showCurrent();
        break;
    default:
        break;
    }
    return QLabel::eventFilter(watched, event);
}

void ExplanationPanel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // A window narrower than designed, on a small screen, may need another line.
    fitWidth(width());
}

void ExplanationPanel::fitWidth(int width)
{
    if (width == m_fittedWidth)
        return;
    m_fittedWidth = width;
    setFixedHeight(heightFor(m_texts.values(), width));
}

void ExplanationPanel::showCurrent()
{
    // The window remembers its focused control while another window is active, so the
    // panel does not fall back to the hint whenever a message box shows.
    const QWidget *focused = window()->focusWidget();
    const QWidget *shown = m_hovered ? m_hovered : focused;
    setText(m_texts.value(shown, hint()));
}
