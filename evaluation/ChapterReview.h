#pragma once

#include "AnswerRecord.h"

#include <QDialog>
#include <QList>

#include <functional>

class ExplanationPanel;
class QCheckBox;
class QLabel;

// The review window of one completed chapter, built from the catalogue: every question
// with its four options ticked as the record holds them, and below them the explanation
// of the option under the mouse or with the focus. When it is shown it colours the
// options answered right black, leaves the wrong ones red and hands the chapter's block
// to its line writer, checking every line as it goes.
class ChapterReview : public QDialog
{
    Q_OBJECT

public:
    // Writes one line of the detail report; returns 0 or the platform's error number.
    using ReportLineWriter = std::function<int(const QString &line)>;

    ChapterReview(int chapter, const TAnswerRecord &record, ReportLineWriter writeLine, QWidget *owner);

    // The questions' designed size with the explanation strip below them, as the window
    // takes it where the screen holds it.
    static QSize designedClientSize(int chapter);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildContent(QWidget *content);
    void FormActivate();
    void showJudgement(int option, bool right);
    bool writeReportLine(const QString &line);

    int m_chapter;
    const TAnswerRecord &m_record;
    ReportLineWriter m_writeLine;
    QList<QLabel *> m_labels;   // Label1 ... one per question
    QList<QCheckBox *> m_boxes; // CheckBox1 ... one per option
    ExplanationPanel *m_explanation = nullptr;
};
