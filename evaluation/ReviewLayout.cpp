#include "ReviewLayout.h"

#include "QuestionCatalogue.h"
#include "WindowGeometry.h"

#include <QCheckBox>
#include <QLabel>

#include <algorithm>
#include <array>

namespace {

struct ChapterFrame {
    QSize outerSize;
    int contentHeight;  // 0: no taller than the window
    int leftQuestions;  // the others stand in the right column
    int leftX;
    int rightX;
};

constexpr std::array<ChapterFrame, QuestionCatalogue::ChapterCount> Frames{{
    {{778, 680}, 0, 6, 16, 400},
    {{793, 830}, 1791, 20, 16, 416},
    {{768, 830}, 0, 8, 16, 400},
    {{808, 840}, 1071, 11, 16, 416},
    {{685, 526}, 0, 5, 8, 0},
    {{686, 330}, 0, 2, 16, 0},
}};

constexpr int Row = 16;          // one caption line, and the distance of the boxes
constexpr int OptionRows = QuestionCatalogue::OptionsPerQuestion;
constexpr int BoxIndent = 16;
constexpr int BoxWidth = 300;
constexpr int CaptionWidth = 344;
constexpr int MaxBlockGap = 16;
constexpr int Margin = 16;       // the logo and the close button keep it from the right edge
constexpr int Spacing = 8;
constexpr int PictureSide = 129;
constexpr QSize ButtonSize{129, 33};
constexpr int FooterHeight = 16;

const ChapterFrame &frame(int chapter)
{
    return Frames[std::size_t(chapter - 1)];
}

// Whole rows, so the boxes keep to the 16 px grid below captions of any length.
int captionHeight(QLabel *label)
{
    const int needed = label->heightForWidth(CaptionWidth);
    return std::max(1, (needed + Row - 1) / Row) * Row;
}

struct Column {
    int first; // question numbers
    int last;
    int x;
    int top;
    int bottomLimit;
};

} // namespace

ReviewLayout::ReviewLayout(int chapter) : m_chapter(chapter) {}

QSize ReviewLayout::clientSize() const
{
    return WindowGeometry::clientSizeForOuter(frame(m_chapter).outerSize);
}

bool ReviewLayout::scrolls() const
{
    return frame(m_chapter).contentHeight > clientSize().height();
}

QSize ReviewLayout::contentSize(int scrollBarWidth) const
{
    if (!scrolls())
        return clientSize();
    return {clientSize().width() - scrollBarWidth, frame(m_chapter).contentHeight};
}

void ReviewLayout::placeQuestions(const QList<QLabel *> &labels, const QList<QCheckBox *> &boxes,
                                  const QSize &content) const
{
    const ChapterFrame &chapterFrame = frame(m_chapter);
    const int questions = QuestionCatalogue::questionCount(m_chapter);
    QList<Column> columns{{1, chapterFrame.leftQuestions, chapterFrame.leftX, Spacing,
                           footerRect(content).top() - Spacing}};
    if (chapterFrame.leftQuestions < questions)
        columns.append({chapterFrame.leftQuestions + 1, questions, chapterFrame.rightX,
                        pictureRect(content).bottom() + 1 + Margin, closeButtonRect(content).top() - Spacing});

    // Measuring a caption lays its text out; each is measured once.
    QList<int> captionHeights;
    captionHeights.reserve(labels.size());
    for (QLabel *label : labels)
        captionHeights.append(captionHeight(label));

    // The room left over in the fuller column is shared out between the blocks.
    int gap = MaxBlockGap;
    for (const Column &column : columns) {
        int height = 0;
        for (int question = column.first; question <= column.last; ++question)
            height += captionHeights[question - 1] + OptionRows * Row;
        const int blocks = column.last - column.first + 1;
        gap = std::min(gap, (column.bottomLimit - column.top - height) / blocks);
    }
    gap = std::max(gap, 0);

    for (const Column &column : columns) {
        int y = column.top;
        for (int question = column.first; question <= column.last; ++question) {
            QLabel *label = labels[question - 1];
            label->setGeometry(column.x, y, CaptionWidth, captionHeights[question - 1]);
            y += label->height();
            for (int letter = 0; letter < OptionRows; ++letter) {
                QCheckBox *box = boxes[QuestionCatalogue::optionNumber(question, letter) - 1];
                box->setGeometry(column.x + BoxIndent, y, std::max(BoxWidth, box->sizeHint().width()), Row);
                y += Row;
            }
            y += gap;
        }
    }
}

QRect ReviewLayout::pictureRect(const QSize &content) const
{
    return {content.width() - Margin - PictureSide, Margin, PictureSide, PictureSide};
}

QRect ReviewLayout::closeButtonRect(const QSize &content) const
{
    const QRect footer = footerRect(content);
    return {QPoint(content.width() - Margin - ButtonSize.width(),
                   footer.top() - Spacing - ButtonSize.height()),
            ButtonSize};
}

QRect ReviewLayout::footerRect(const QSize &content) const
{
    const int x = frame(m_chapter).leftX;
    return {x, content.height() - Spacing - FooterHeight, content.width() - 2 * x, FooterHeight};
}
