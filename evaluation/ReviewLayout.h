#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QCheckBox;
class QLabel;

// Where the controls of a chapter's review window stand. The window and content sizes
// come from a table per chapter; the questions are placed by one rule: each caption above
// its four boxes a to d, the boxes one row of 16 px apart and indented from the caption,
// the blocks stacked top to bottom in a left column and, in chapters that have one, a
// right column below the logo. The logo stands at the top right, the close button at the
// bottom right and the footer line along the bottom.
class ReviewLayout
{
public:
    explicit ReviewLayout(int chapter);

    QSize clientSize() const; // the window's inside: its designed outer size less the frame
    bool scrolls() const;     // the content is taller than the window

    // A window that scrolls leaves room beside the content for its vertical scroll bar.
    QSize contentSize(int scrollBarWidth) const;

    // Places the captions (question q at index q - 1) and the option boxes (option k at
    // index k - 1) inside content of the given size. A caption's height follows its lines
    // at the caption's width; a box is wider than the usual 300 px only where its
    // caption needs it.
    void placeQuestions(const QList<QLabel *> &labels, const QList<QCheckBox *> &boxes,
                        const QSize &content) const;

    QRect pictureRect(const QSize &content) const;
    QRect closeButtonRect(const QSize &content) const;
    QRect footerRect(const QSize &content) const;

private:
    int m_chapter;
};
