#pragma once

#include "AnswerRecord.h"

#include <QDialog>

#include <array>

class QPushButton;
struct EvaluationState;

// The review menu of the detail evaluation: one button per chapter, enabled for the
// completed chapters, each opening that chapter's review window. The menu stays open
// after every review and ends only through "S&chließen" or the title bar.
class Tquorvelauswmenufrm : public QDialog
{
    Q_OBJECT

public:
    Tquorvelauswmenufrm(EvaluationState &state, QWidget *owner);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void chapterButtonClick(int chapter);

    EvaluationState &m_state;
    QPushButton *BitBtn1 = nullptr;
    std::array<QPushButton *, TAnswerRecord::ChapterCount> m_chapterButtons{}; // button1 ... button6
    bool m_button1Cancels = true; // Escape presses button1 until its chapter is reviewed
};
