#include "QuestionBlock.h"

#include "Fonts.h"
#include "QuestionCatalogue.h"
#include "TextRules.h"

#include <QCheckBox>
#include <QLabel>

static_assert(QuestionCatalogue::OptionsPerQuestion == 4);

namespace {

// Space, a click and a screen reader's toggle all ask the box for its next state; this box
// keeps the one the window set.
class FixedCheckBox : public QCheckBox
{
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}
};

} // namespace

QList<QWidget *> QuestionBlock::widgets() const
{
    return {caption, options[0], options[1], options[2], options[3]};
}

QuestionBlock QuestionBlock::add(QWidget *content, int chapter, int question, const QString &caption,
                                 Ticks ticks)
{
    QuestionBlock block;
    block.caption = new QLabel(content);
    block.caption->setObjectName(QStringLiteral("Label%1").arg(question));
    block.caption->setFont(Fonts::questionFont());
    block.caption->setTextFormat(Qt::PlainText);
    block.caption->setWordWrap(true);
    block.caption->setText(captionForDisplay(caption));

    for (int letter = 0; letter < QuestionCatalogue::OptionsPerQuestion; ++letter) {
        const int option = QuestionCatalogue::optionNumber(question, letter);
        const QString text = QuestionCatalogue::optionCaption(chapter, option);
        auto *box = ticks == Ticks::Fixed ? new FixedCheckBox(text, content) : new QCheckBox(text, content);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(option));
        // Read out on its own, the box still says which question and answer it is.
        box->setAccessibleName(
            QStringLiteral("Frage %1, Antwort %2: %3")
                .arg(QString::number(question), QuestionCatalogue::optionLetter(option), text));
        block.options[std::size_t(letter)] = box;
    }
    return block;
}
