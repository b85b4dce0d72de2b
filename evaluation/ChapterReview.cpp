#include "ChapterReview.h"

#include "Dialogs.h"
#include "ExplanationPanel.h"
#include "FocusScrollArea.h"
#include "Fonts.h"
#include "KeyPreview.h"
#include "OneTimeWork.h"
#include "Pictures.h"
#include "QuestionBlock.h"
#include "QuestionCatalogue.h"
#include "ReportLines.h"
#include "ReviewLayout.h"
#include "Verdicts.h"
#include "WindowGeometry.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QColor WrongColour(Qt::red);
const QColor RightColour(Qt::black);
const QColor TextColour(Qt::black);

// Styles draw a control's text in one of these two roles.
void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

// What the strip and the tool tip say of an option: the verdict in words, then why.
QString verdictAndExplanation(int chapter, int option, const TAnswerRecord &record)
{
    return answerVerdict(chapter, option, record) + u' ' + QuestionCatalogue::optionExplanation(chapter, option);
}

// Every option's text for a wrong answer, the longer verdict: the strip keeps room for these
// whatever the record, so every chapter's window has one size.
QStringList longestTexts(int chapter)
{
    TAnswerRecord allWrong;
    QStringList texts;
    for (int option = 1; option <= QuestionCatalogue::optionCount(chapter); ++option) {
        allWrong.setTicked(std::size_t(QuestionCatalogue::optionSlot(chapter, option)),
                           !QuestionCatalogue::CorrectState(chapter, option));
        texts.append(verdictAndExplanation(chapter, option, allWrong));
    }
    return texts;
}

} // namespace

ChapterReview::ChapterReview(int chapter, const TAnswerRecord &record, ReportLineWriter writeLine,
                             QWidget *owner)
    : QDialog(owner), m_chapter(chapter), m_record(record), m_writeLine(std::move(writeLine))
{
    setObjectName(QStringLiteral("quorvel%1auswfrm").arg(chapter));
    setWindowTitle(QuestionCatalogue::windowCaption(chapter));
    WindowParts::setWindowLook(this);

    // Every window scrolls the same way; only the taller chapters, or a small screen, ever
    // need to. The content joins the window before it is filled, so its controls take on
    // the window's look once, as they are made, not again when the content moves in.
    auto *content = new QWidget;
    auto *scrollArea = new FocusScrollArea(content, this);
    // Below the scrolled questions, so the explanation stays in view wherever they scroll.
    m_explanation = new ExplanationPanel(this);
    buildContent(content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scrollArea);
    layout->addWidget(m_explanation);

    const QSize questions = ReviewLayout(chapter).clientSize();
    m_explanation->reserveFor(longestTexts(chapter));
    m_explanation->fitWidth(questions.width());
    WindowGeometry::setClientSizeCentred(this, questions + QSize(0, m_explanation->height()));
    m_boxes.constFirst()->setFocus();
    // Enter closes the window from a box too, whatever the platform theme makes a tick box
    // do with it.
    KeyPreview::install(this, [this](QWidget *target, const QKeyEvent *key) {
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || !qobject_cast<QCheckBox *>(target))
            return false;
        reject();
        return true;
    });
    // The review runs as the window appears, before its first painting, so it is painted
    // once and already judged. A window restored from an icon is shown again by the
    // window system; that is no new showing and must not report the chapter twice.
    OneTimeWork::atFirstShow(this, [this] { FormActivate(); });
}

void ChapterReview::buildContent(QWidget *content)
{
    content->setAutoFillBackground(true);
    // The options take their font and their red from the content: each is wrong until the
    // review finds it right. The other controls set their own.
    content->setFont(Fonts::optionFont());
    setTextColour(content, WrongColour);

    const int questions = QuestionCatalogue::questionCount(m_chapter);
    for (int question = 1; question <= questions; ++question) {
        // The review shows the saved answers: its boxes take the focus but never change.
        const QuestionBlock block =
            QuestionBlock::add(content, m_chapter, question, QuestionCatalogue::reviewCaption(m_chapter, question),
                               QuestionBlock::Ticks::Fixed);
        setTextColour(block.caption, TextColour);
        m_labels.append(block.caption);
        for (QCheckBox *box : block.options) {
            m_boxes.append(box);
            m_explanation->follow(box, verdictAndExplanation(m_chapter, int(m_boxes.size()), m_record));
        }
    }
    const ReviewLayout layout(m_chapter);
    const QList<int> captionHeights = ReviewLayout::captionHeights(m_labels);
    const QSize size = layout.contentSize(captionHeights, style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    content->setFixedSize(size);
    layout.placeQuestions(m_labels, m_boxes, captionHeights);

    QPushButton *BitBtn1 =
        WindowParts::addButton(content, QStringLiteral("BitBtn1"), QStringLiteral("S&chließen"),
                               layout.closeButtonRect(size), Pictures::doorIcon());
    BitBtn1->setFont(Fonts::windowFont());
    setTextColour(BitBtn1, TextColour);
    BitBtn1->setDefault(true); // Enter closes the window wherever the focus is
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);

    Pictures::addLogo(content, layout.pictureRect(size));

    QLabel *footer = WindowParts::addFooter(content, QStringLiteral("Label%1").arg(questions + 1),
                                            layout.footerRect(size));
    setTextColour(footer, TextColour);
}

QSize ChapterReview::designedClientSize(int chapter)
{
    const QSize questions = ReviewLayout(chapter).clientSize();
    return questions + QSize(0, ExplanationPanel::heightFor(longestTexts(chapter), questions.width()));
}

void ChapterReview::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    activateWindow(); // a bare X server gives a new window no focus by itself
}

void ChapterReview::keyPressEvent(QKeyEvent *event)
{
    // The window has no cancel button: Escape leaves it open.
    if (event->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(event);
}

// Restores every tick first, then writes the chapter's block line by line and colours
// each option as its question is reached. A failed line ends the review there.
void ChapterReview::FormActivate()
{
    for (int option = 1; option <= m_boxes.size(); ++option)
        m_boxes[option - 1]->setChecked(
            m_record.isTicked(std::size_t(QuestionCatalogue::optionSlot(m_chapter, option))));

    walkChapterReport(
        m_chapter, m_record, [this](const QString &line) { return writeReportLine(line); },
        [this](int option, bool right) { showJudgement(option, right); });
}

void ChapterReview::showJudgement(int option, bool right)
{
    QCheckBox *box = m_boxes[option - 1];
    if (right)
        setTextColour(box, RightColour);
    // Said before the explanation: a screen reader user hears no red.
    box->setAccessibleDescription(
        (right ? QStringLiteral("richtig beantwortet. ") : QStringLiteral("falsch beantwortet. ")) +
        QuestionCatalogue::optionExplanation(m_chapter, option));
}

bool ChapterReview::writeReportLine(const QString &line)
{
    const int error = m_writeLine(line);
    if (error == 0)
        return true;
    // Told once the window is on the screen, so the box stands in front of it.
    QMetaObject::invokeMethod(
        this, [this, error] { Dialogs::error(this, QStringLiteral("E/A-Fehler %1").arg(error)); },
        Qt::QueuedConnection);
    return false;
}
