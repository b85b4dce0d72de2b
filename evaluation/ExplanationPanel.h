#pragma once

#include <QHash>
#include <QLabel>
#include <QStringList>

class QCheckBox;

// The strip along the bottom of a review window that explains one option. The last input
// decides which: after a key press the box with the keyboard focus, after the mouse moved
// onto a box that box; without such a box a hint that tells where the explanations come
// from. A keyboard user reads them by moving the focus from box to box, while the pointer
// may rest anywhere. The panel is as high as its tallest text at its width, so no text is
// cut off and the panel keeps its height while the texts change.
class ExplanationPanel : public QLabel
{
    Q_OBJECT

public:
    explicit ExplanationPanel(QWidget *parent = nullptr);

    // The box's text becomes its tool tip and its accessible description, and shows in the
    // panel while the box is the one the last input went to.
    void follow(QCheckBox *box, const QString &text);

    // Texts the panel keeps room for beside those it follows.
    void reserveFor(const QStringList &texts);

    // Takes the height its texts need at this width, measured once per width.
    void fitWidth(int width);

    // What the panel says while no option is chosen.
    static QString hint();

    // The panel's height at this width for these texts, the hint included.
    static int heightFor(const QStringList &texts, int width);

    // A tool tip that says the text in lines of about 60 characters: left to itself a tool
    // tip wraps rich text into a narrow column that covers the neighbouring options.
    static QString toolTipFor(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showCurrent();

    QHash<const QWidget *, QString> m_texts;
    QStringList m_reserved;
    const QWidget *m_hovered = nullptr;
    bool m_followsPointer = false; // the last input was the mouse moving onto a box
    int m_fittedWidth = -1;
};
