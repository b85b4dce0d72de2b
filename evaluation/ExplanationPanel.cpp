#include "ExplanationPanel.h"

#include "Fonts.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QFontMetrics>

#include <algorithm>

namespace {

constexpr QMargins Margins{8, 4, 8, 4};
constexpr Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignTop;
constexpr int ToolTipLineLength = 60; // characters

// Lines of at most ToolTipLineLength characters, broken between words; a longer word
// stands on a line of its own.
QStringList wrappedLines(const QString &text)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > ToolTipLineLength) {
            lines.append(line);
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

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

void ExplanationPanel::follow(QCheckBox *box, const QString &text)
{
    m_texts.insert(box, text);
    box->setToolTip(toolTipFor(text));
    box->setAccessibleDescription(text);
    box->installEventFilter(this);
    showCurrent();
}

void ExplanationPanel::reserveFor(const QStringList &texts)
{
    m_reserved = texts;
    m_fittedWidth = -1;
}

QString ExplanationPanel::toolTipFor(const QString &text)
{
    QStringList lines = wrappedLines(text);
    for (QString &line : lines)
        line = line.toHtmlEscaped();
    // Lines that do not wrap again keep the tool tip as wide as its longest line.
    return QStringLiteral("<p style=\"white-space:nowrap\">%1</p>").arg(lines.join(QStringLiteral("<br>")));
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
        m_followsPointer = true;
        showCurrent();
        break;
    case QEvent::Leave:
        if (m_hovered == watched)
            m_hovered = nullptr;
        showCurrent();
        break;
    case QEvent::KeyPress:
        m_followsPointer = false;
        showCurrent();
        break;
    case QEvent::FocusIn: {
        // Tab and the window's keys move the focus by key press; a click or the window
        // becoming active again says nothing about the last input.
        const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::ShortcutFocusReason)
            m_followsPointer = false;
        showCurrent();
        break;
    }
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
    setFixedHeight(heightFor(m_texts.values() + m_reserved, width));
}

void ExplanationPanel::showCurrent()
{
    // The window remembers its focused control while another window is active, so the
    // panel does not fall back to the hint whenever a message box shows.
    const QWidget *focused = window()->focusWidget();
    const QWidget *shown = m_followsPointer && m_hovered ? m_hovered : focused;
    setText(m_texts.value(shown, hint()));
}
