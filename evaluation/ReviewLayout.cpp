#include "ReviewLayout.h"

#include "QuestionCatalogue.h"
#include "WindowGeometry.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QLabel>

#include <algorithm>
#include <array>

namespace {

struct ChapterFrame {
    QSize outerSize;
    int contentHeight; // the designed scrolled height, 0: none; the blocks may need more
    int leftQuestions; // the others stand in the right column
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

constexpr int Row = 16; // one caption line, the distance of the boxes and of the blocks
constexpr int OptionRows = QuestionCatalogue::OptionsPerQuestion;
constexpr int BoxIndent = 16;
constexpr int BoxWidth = 300;
constexpr int CaptionWidth = 344;
constexpr int Margin = 16; // the logo and the close button keep it from the right edge
constexpr int Spacing = 8;
constexpr int PictureSide = 129;
constexpr int FooterHeight = 16;

const ChapterFrame &frame(int chapter)
{
    return Frames[std::size_t(chapter - 1)];
}

struct Column {
    int first; // question numbers
    int last;
    int x;
    int top;
    int spaceBelow; // from the column's end to the content's bottom edge
};

QList<Column> columnsOf(int chapter)
{
    const ChapterFrame &chapterFrame = frame(chapter);
    const int questions = QuestionCatalogue::questionCount(chapter);
    // The left column ends above the footer, the right one above the close button.
    QList<Column> columns{
        {1, chapterFrame.leftQuestions, chapterFrame.leftX, Spacing, Spacing + FooterHeight + Spacing}};
    if (chapterFrame.leftQuestions < questions)
        columns.append({chapterFrame.leftQuestions + 1, questions, chapterFrame.rightX,
                        Margin + PictureSide + Margin,
                        Spacing + FooterHeight + Spacing + WindowParts::ButtonSize.height() + Spacing});
    return columns;
}

// A block is its caption, its four boxes and the row that keeps it from the next one.
int blockHeight(int captionHeight)
{
    return captionHeight + OptionRows * Row + Row;
}

} // namespace

ReviewLayout::ReviewLayout(int chapter) : m_chapter(chapter) {}

QSize ReviewLayout::clientSize() const
{
    return WindowGeometry::clientSizeForOuter(frame(m_chapter).outerSize);
}

// Whole rows, so the boxes keep to the 16 px grid below captions of any length.
QList<int> ReviewLayout::captionHeights(const QList<QLabel *> &labels)
{
    QList<int> heights;
    heights.reserve(labels.size());
    for (QLabel *label : labels)
        heights.append(std::max(1, (label->heightForWidth(CaptionWidth) + Row - 1) / Row) * Row);
    return heights;
}

QSize ReviewLayout::contentSize(const QList<int> &captionHeights, int scrollBarWidth) const
{
    int height = std::max(frame(m_chapter).contentHeight, clientSize().height());
    for (const Column &column : columnsOf(m_chapter)) {
        int needed = column.top + column.spaceBelow;
        for (int question = column.first; question <= column.last; ++question)
            needed += blockHeight(captionHeights[question - 1]);
        height = std::max(height, needed);
    }
    if (height <= clientSize().height())
        return clientSize();
    return {clientSize().width() - scrollBarWidth, height};
}

void ReviewLayout::placeQuestions(const QList<QLabel *> &labels, const QList<QCheckBox *> &boxes,
                                  const QList<int> &captionHeights) const
{
    for (const Column &column : columnsOf(m_chapter)) {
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
            y += Row;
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
    return {QPoint(content.width() - Margin - WindowParts::ButtonSize.width(),
                   footer.top() - Spacing - WindowParts::ButtonSize.height()),
            WindowParts::ButtonSize};
}

QRect ReviewLayout::footerRect(const QSize &content) const
{
    const int x = frame(m_chapter).leftX;
    return {x, content.height() - Spacing - FooterHeight, content.width() - 2 * x, FooterHeight};
}
