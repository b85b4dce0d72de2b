#pragma once

#include <QList>
#include <QString>

#include <array>

class QCheckBox;
class QLabel;
class QWidget;

// One question on a chapter window: its caption label with the question's four tick
// boxes below it, options a to d.
struct QuestionBlock {
    // Whether the participant ticks the boxes, or they show answers given earlier and never
    // change, though they still take the focus in turn.
    enum class Ticks { Changeable, Fixed };

    QLabel *caption = nullptr;
    std::array<QCheckBox *, 4> options{};

    // The caption, then the four boxes.
    QList<QWidget *> widgets() const;

    // Builds question `question` of `chapter` on content: "Label<question>", word-wrapped
    // plain text in the question font, showing `caption` with its line breaks, then
    // "CheckBox<option>" for each of its options, named for a screen reader by question,
    // letter and caption. Where the controls stand is left to the window.
    static QuestionBlock add(QWidget *content, int chapter, int question, const QString &caption,
                             Ticks ticks = Ticks::Changeable);
};
