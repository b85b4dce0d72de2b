#pragma once

#include "RecoveryKeeper.h"

#include <QWidget>

#include <array>

class QPushButton;
struct QuizState;

// The quiz's main window: asks at its first activation whether to begin a new check or to
// go on with a saved one, opens the chapters, marks completed chapters with a tick, and
// saves the record when the participant leaves.
class Tquorvelfrm : public QWidget
{
    Q_OBJECT
public:
    explicit Tquorvelfrm(QuizState &state, QWidget *parent = nullptr);

    // Ticks the buttons of completed chapters and moves the focus past the last of them.
    void RefreshChapterButtons();

    // Keeps a recovery copy of the answers in the folder while the check runs, and offers
    // a copy left by a quiz that crashed or was killed before the start question.
    void keepRecoveryCopies(const QString &folder);
    // The desktop session ends or the program is told to terminate: the answers go to the
    // recovery copy at once, and the window closes without the close query, keeping it.
    void sessionEnds();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormActivate();
    void startCheck();
    bool restoreLeftCheck();
    void openChapter(int chapter);
    void BitBtn1Click();
    void BitBtn2Click();
    bool FormCloseQuery();
    void closeSkippingQuery();

    QuizState &m_state;
    std::array<QPushButton *, 6> m_chapterButtons{};
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QPushButton *m_cancelButton = nullptr; // pressed by Escape
    QString m_saveFileName;
    bool CloseWithoutQuery = false; // leaving needs no "save first?" question
    RecoveryKeeper m_recovery;
};
