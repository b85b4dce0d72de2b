#pragma once

#include <QHash>
#include <QLabel>
#include <QStringList>

class QCheckBox;

// The strip along the bottom of a review window that explains one option: the one under
// the mouse, else the one with the keyboard focus, else a hint that tells where the
// explanations come from. A keyboard user reads them by moving the focus from box to box.
// The panel is as high as its tallest text at its width, so no text is cut off and the
// panel keeps its height while the texts change.
class ExplanationPanel : public QLabel
{
    Q_OBJECT

public:
    explicit ExplanationPanel(QWidget *parent = nullptr);

    // The box's explanation becomes its tool tip and its accessible description, and shows
    // in the panel while the box has the mouse or the focus.
    void follow(QCheckBox *box, const QString &explanation);

    // Takes the height its texts need at this width, measured once per width.
    void fitWidth(int width);

    // What the panel says while no option is chosen.
    static QString hint();

    // The panel's height at this width for these texts, the hint included.
    static int heightFor(const QStringList &texts, int width);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showCurrent();

    QHash<const QWidget *, QString> m_texts;
    const QWidget *m_hovered = nullptr;
    int m_fittedWidth = -1;
};
