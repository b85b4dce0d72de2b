#pragma once

#include "AnswerRecord.h"

#include <QDialog>

#include <array>

class QPushButton;
struct EvaluationState;

// The review menu of the detail evaluation: one button per chapter, enabled for the
// completed chapters, each opening that chapter's review window, and one that saves the
// learning report. The menu stays open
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
    void saveLearningReport();

    EvaluationState &m_state;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *learningReport = nullptr;
    std::array<QPushButton *, TAnswerRecord::ChapterCount> m_chapterButtons{}; // button1 ... button6
    bool m_button1Cancels = true; // Escape presses button1 until its chapter is reviewed
};
