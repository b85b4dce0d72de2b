#include "ChapterQuestionnaire.h"

#include "ChapterLayout.h"
#include "FocusScrollArea.h"
#include "Fonts.h"
#include "KeyPreview.h"
#include "OneTimeWork.h"
#include "Pictures.h"
#include "QuestionBlock.h"
#include "QuestionCatalogue.h"
#include "QuizState.h"
#include "TextRules.h"
#include "WindowGeometry.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ChapterQuestionnaire::ChapterQuestionnaire(int chapter, QuizState &state, QWidget *parent)
    : QDialog(parent), m_chapter(chapter), m_state(state)
{
    const ChapterLayout &layout = ChapterLayout::forChapter(chapter);
    setObjectName(QStringLiteral("quorvel%1frm").arg(chapter));
    setWindowTitle(QuestionCatalogue::windowCaption(chapter));
    WindowParts::setWindowLook(this);

    QWidget *content = this;
    if (layout.scrolls()) {
        content = new QWidget;
        content->setObjectName(QStringLiteral("ScrolledContent"));
        content->setFixedSize(layout.contentSize());
        auto *scrollArea = new FocusScrollArea(content, this);
        scrollArea->setObjectName(QStringLiteral("ScrollBox"));
        scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn); // the content leaves room for it
        auto *frame = new QVBoxLayout(this);
        frame->setContentsMargins(0, 0, 0, 0);
        frame->addWidget(scrollArea);
    }
    build(content, layout);

    if (layout.fixedSize)
        setFixedSize(layout.clientSize);
    WindowGeometry::setClientSizeCentred(this, layout.clientSize);
    KeyPreview::install(this, [this](QWidget *target, const QKeyEvent *key) { return FormKeyPress(target, key); });
    OneTimeWork::atFirstShow(this, [this] { FormActivate(); });
}

void ChapterQuestionnaire::build(QWidget *content, const ChapterLayout &layout)
{
    // The tick boxes take their font from the content; the other controls set their own.
    content->setFont(Fonts::optionFont());
    for (const ChapterLayout::Column &column : layout.columns)
        for (std::size_t i = 0; i < column.captionTops.size(); ++i) {
            const int question = column.firstQuestion + int(i);
            addQuestion(content, question, column.captionXOf(question), column.captionRight,
                        column.captionTops[i]);
        }
    Q_ASSERT(int(m_boxes.size()) == QuestionCatalogue::optionCount(m_chapter));

    Pictures::addLogo(content, QRect(layout.picture, ChapterLayout::PictureSize));

    QPushButton *confirm =
        WindowParts::addButton(content, QStringLiteral("BitBtn1"), layout.confirmCaption,
                               QRect(layout.confirmButton, layout.buttonSize), Pictures::okIcon());
    confirm->setFont(Fonts::windowFont());
    confirm->setIconSize(QSize(18, 18));
    connect(confirm, &QPushButton::clicked, this, &ChapterQuestionnaire::BitBtn1Click);

    QPushButton *cancel = m_cancelButton =
        WindowParts::addButton(content, QStringLiteral("BitBtn2"), QStringLiteral("&Abbrechen"),
                               QRect(layout.cancelButton, layout.buttonSize), Pictures::cancelIcon());
    cancel->setFont(Fonts::windowFont());
    connect(cancel, &QPushButton::clicked, this, &ChapterQuestionnaire::BitBtn2Click);

    WindowParts::addFooter(content, QStringLiteral("Footer"),
                           QRect(layout.footer, ChapterLayout::FooterSize));

    // Options a to d of every question in turn, then confirm, then cancel.
    for (std::size_t i = 1; i < m_boxes.size(); ++i)
        setTabOrder(m_boxes[i - 1], m_boxes[i]);
    setTabOrder(m_boxes.back(), confirm);
    setTabOrder(confirm, cancel);
}

void ChapterQuestionnaire::addQuestion(QWidget *content, int question, int captionX, int captionRight,
                                       int top)
{
    const QString caption = QuestionCatalogue::quizCaption(m_chapter, question);
    const QuestionBlock block = QuestionBlock::add(content, m_chapter, question, caption);
    FocusScrollArea::keepInViewTogether(block.widgets());
    QLabel *label = block.caption;
    const int width = captionRight - captionX;
    label->setGeometry(captionX, top, width, label->heightForWidth(width));

    int rowTop = label->geometry().bottom() + 1;
    const QString spokenCaption = CollapseSpaces(caption);
    for (QCheckBox *box : block.options) {
        box->setAccessibleDescription(spokenCaption);
        box->setGeometry(captionX + ChapterLayout::OptionIndent, rowTop,
                         qMax(ChapterLayout::OptionMinimumWidth, box->sizeHint().width()),
                         ChapterLayout::OptionHeight);
        rowTop += ChapterLayout::OptionPitch;
        connect(box, &QCheckBox::toggled, this, &ChapterQuestionnaire::ticksChanged);
        m_boxes.push_back(box);
    }
}

void ChapterQuestionnaire::FormActivate()
{
    Unconfirmed = true;
    if (!m_state.NewCheck)
        for (std::size_t i = 0; i < m_boxes.size(); ++i)
            m_boxes[i]->setChecked(
                m_state.record.isTicked(std::size_t(QuestionCatalogue::optionSlot(m_chapter, int(i) + 1))));
    // The window opens at the top of its content, where the first question stands.
    m_boxes.front()->setFocus(Qt::ActiveWindowFocusReason);
}

// Sees every key before the control it is aimed at, so no platform theme or style decides
// what Enter does on a tick box.
bool ChapterQuestionnaire::FormKeyPress(QWidget *target, const QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && qobject_cast<QCheckBox *>(target)) {
        // Enter walks through the boxes like Tab instead of pressing a button.
        focusNextChild();
        return true;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_cancelButton->click();
        return true;
    }
    return false;
}

void ChapterQuestionnaire::BitBtn1Click()
{
    m_state.record.setCompleted(m_chapter, true);
    storeBoxes(m_state.record);
    m_state.NewCheck = false;
    Unconfirmed = false;
    accept();
}

void ChapterQuestionnaire::storeBoxes(TAnswerRecord &record) const
{
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        record.setTicked(std::size_t(QuestionCatalogue::optionSlot(m_chapter, int(i) + 1)),
                         m_boxes[i]->isChecked());
}

TAnswerRecord ChapterQuestionnaire::recordAsShown() const
{
    TAnswerRecord shown = m_state.record;
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        const auto slot = std::size_t(QuestionCatalogue::optionSlot(m_chapter, int(i) + 1));
        if (shown.isTicked(slot) != m_boxes[i]->isChecked()) {
            storeBoxes(shown);
            shown.setCompleted(m_chapter, false);
            break;
        }
    }
    return shown;
}

void ChapterQuestionnaire::BitBtn2Click()
{
    reject();
}

void ChapterQuestionnaire::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void ChapterQuestionnaire::FormClose()
{
    if (Unconfirmed)
        m_state.record.setCompleted(m_chapter, false);
}
