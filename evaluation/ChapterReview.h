#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QLabel;
struct EvaluationState;

// The review window of one completed chapter, built from the catalogue: every question
// with its four options ticked as the record holds them. Each time it is shown it
// colours the options answered right black, leaves the wrong ones red and appends the
// chapter's block to the open detail report, checking every line as it goes.
class ChapterReview : public QDialog
{
    Q_OBJECT

public:
    ChapterReview(int chapter, EvaluationState &state, QWidget *owner);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildContent(QWidget *content);
    void FormActivate();
    void showJudgement(int option, bool right);
    bool writeReportLine(const QString &line);

    int m_chapter;
    EvaluationState &m_state;
    QList<QLabel *> m_labels;   // Label1 ... one per question
    QList<QCheckBox *> m_boxes; // CheckBox1 ... one per option
};
