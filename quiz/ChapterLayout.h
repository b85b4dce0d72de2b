#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <vector>

// Where everything stands in one chapter's questionnaire window. Positions are in pixels
// from the top left of the window's content (of the scrolled content where it scrolls).
struct ChapterLayout {
    // A column of question blocks whose captions mostly share one left edge.
    struct Column {
        int captionX;
        int captionRight; // caption labels end here, so long lines wrap before the next column
        int firstQuestion;
        std::vector<int> captionTops;                     // of firstQuestion, firstQuestion + 1, ...
        std::vector<std::pair<int, int>> shiftedCaptions; // question, its own left edge

        int captionXOf(int question) const;
    };

    QSize clientSize; // the window's content area
    bool fixedSize = false;
    int scrolledHeight = 0; // 0: everything fits, the window does not scroll
    int scrolledWidth = 0;
    QString confirmCaption;
    QSize buttonSize;
    QPoint picture;
    QPoint confirmButton;
    QPoint cancelButton;
    QPoint footer;
    std::vector<Column> columns;

    static constexpr int OptionIndent = 16;
    static constexpr int OptionPitch = 16;
    static constexpr int OptionHeight = 15; // one pixel apart, so the boxes never overlap
    static constexpr int OptionMinimumWidth = 300;
    static constexpr QSize PictureSize{129, 129};
    static constexpr QSize FooterSize{422, 15};

    bool scrolls() const { return scrolledHeight > 0; }
    QSize contentSize() const { return scrolls() ? QSize(scrolledWidth, scrolledHeight) : clientSize; }

    // Chapter 1 to 6.
    static const ChapterLayout &forChapter(int chapter);
};
