#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QCheckBox;
class QLabel;

// Where the controls of a chapter's review window stand. The window and content sizes
// come from a table per chapter; the questions are placed by one rule: each caption above
// its four boxes a to d, the boxes one row of 16 px apart and indented from the caption,
// the blocks stacked top to bottom one row apart in a left column and, in chapters that
// have one, a right column below the logo. The logo stands at the top right, the close button at the
// bottom right and the footer line along the bottom.
class ReviewLayout
{
public:
    explicit ReviewLayout(int chapter);

    QSize clientSize() const; // the window's inside: its designed outer size less the frame

    // How high each caption stands (question q at index q - 1): its lines at the caption's
    // width, in whole rows. Measuring lays the text out, so it is done once per window.
    static QList<int> captionHeights(const QList<QLabel *> &labels);

    // The designed content, made taller where the blocks need it to keep a row apart. A
    // content taller than the window scrolls and leaves room beside it for the scroll bar.
    QSize contentSize(const QList<int> &captionHeights, int scrollBarWidth) const;

    // Places the captions (question q at index q - 1) and the option boxes (option k at
    // index k - 1). A box is wider than the usual 300 px only where its caption needs it.
    void placeQuestions(const QList<QLabel *> &labels, const QList<QCheckBox *> &boxes,
                        const QList<int> &captionHeights) const;

    QRect pictureRect(const QSize &content) const;
    QRect closeButtonRect(const QSize &content) const;
    QRect footerRect(const QSize &content) const;

private:
    int m_chapter;
};
