#pragma once

#include "AnswerRecord.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QPushButton;
struct ChapterLayout;
struct QuizState;

// The questionnaire of one chapter: a tick box per answer option, built from the catalogue
// and the chapter's layout. It copies the chapter's slots into its boxes when it opens and
// writes the boxes back only when the participant confirms the chapter; closing it any
// other way marks the chapter not completed and leaves the slots alone.
class ChapterQuestionnaire : public QDialog
{
    Q_OBJECT
public:
    ChapterQuestionnaire(int chapter, QuizState &state, QWidget *parent = nullptr);

    int chapter() const { return m_chapter; }

    // The record as the participant sees it now: this window's ticks in the chapter's slots.
    // While they differ from the slots the chapter counts as not completed, as it would if
    // the window closed now.
    TAnswerRecord recordAsShown() const;

Q_SIGNALS:
    void ticksChanged();

public Q_SLOTS:
    void done(int result) override;

private:
    void build(QWidget *content, const ChapterLayout &layout);
    void addQuestion(QWidget *content, int question, int captionX, int captionRight, int top);

    void FormActivate();
    bool FormKeyPress(QWidget *target, const QKeyEvent *event);
    void BitBtn1Click();
    void BitBtn2Click();
    void FormClose();
    void storeBoxes(TAnswerRecord &record) const;

    int m_chapter;
    QuizState &m_state;
    std::vector<QCheckBox *> m_boxes; // option number k at index k - 1
    QPushButton *m_cancelButton = nullptr;
    bool Unconfirmed = false; // open and not confirmed: closing clears the completion flag
};
