#include "Tquorvelauswmenufrm.h"

#include "ChapterReview.h"
#include "Dialogs.h"
#include "EvaluationState.h"
#include "LearningReport.h"
#include "Pictures.h"
#include "QuestionCatalogue.h"
#include "WindowGeometry.h"
#include "WindowParts.h"

#include <QDir>
#include <QKeyEvent>
#include <QPushButton>

namespace {

constexpr QSize OuterSize{474, 347};

} // namespace

Tquorvelauswmenufrm::Tquorvelauswmenufrm(EvaluationState &state, QWidget *owner)
    : QDialog(owner), m_state(state)
{
    setObjectName(QStringLiteral("quorvelauswmenufrm"));
    setWindowTitle(QStringLiteral("Quorvel Einzelauswertung Tarnik"));
    WindowParts::setWindowLook(this);

    // Created first, so it leads the focus order and holds the focus when the menu opens.
    BitBtn1 = WindowParts::addButton(this, QStringLiteral("BitBtn1"), QStringLiteral("S&chließen"),
                                     QRect({280, 256}, WindowParts::ButtonSize), Pictures::doorIcon());
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);

    for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter) {
        QPushButton *button = WindowParts::addButton(
            this, QStringLiteral("button%1").arg(chapter), QuestionCatalogue::chapterTitle(chapter),
            QRect({40, 24 + 48 * (chapter - 1)}, WindowParts::ButtonSize));
        button->setToolTip(QStringLiteral("Bearbeitete Frageblöcke sind durch ein Häkchen gekennzeichnet"));
        button->setEnabled(state.record.isCompleted(chapter));
        connect(button, &QPushButton::clicked, this, [this, chapter] { chapterButtonClick(chapter); });
        m_chapterButtons[std::size_t(chapter - 1)] = button;
    }

    // Above "S&chließen", right-aligned with it; as wide as its caption needs.
    learningReport = WindowParts::addButton(this, QStringLiteral("LearningReport"),
                                            QStringLiteral("&Lernbericht speichern …"), {});
    const int width = std::max(WindowParts::ButtonSize.width(), learningReport->sizeHint().width());
    learningReport->setGeometry(QRect({BitBtn1->geometry().right() + 1 - width, 208},
                                      QSize(width, WindowParts::ButtonSize.height())));
    connect(learningReport, &QPushButton::clicked, this, &Tquorvelauswmenufrm::saveLearningReport);

    Pictures::addLogo(this, {288, 24, 129, 129});

    setFixedSize(WindowGeometry::clientSizeForOuter(OuterSize));
    WindowGeometry::setClientSizeCentred(this, size());
    BitBtn1->setFocus();
}

void Tquorvelauswmenufrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    activateWindow(); // a bare X server gives a new window no focus by itself
}

void Tquorvelauswmenufrm::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        QPushButton *button1 = m_chapterButtons.front();
        if (m_button1Cancels && button1->isEnabled())
            button1->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Opens the chapter's review, marks its button with the tick and moves the focus on to
// the next chapter when that one can be reviewed; after the last chapter to "S&chließen".
void Tquorvelauswmenufrm::chapterButtonClick(int chapter)
{
    {
        ChapterReview review(
            chapter, m_state.record,
            [this](const QString &line) { return m_state.DetailReportFile.writeLine(line); }, this);
        review.exec();
    }
    activateWindow(); // back to the menu, also where no window manager hands it back
    QPushButton *button = m_chapterButtons[std::size_t(chapter - 1)];
    button->setIcon(Pictures::okIcon());
    button->setAccessibleDescription(QStringLiteral("ausgewertet"));
    if (chapter == 1)
        m_button1Cancels = false;

    if (chapter == QuestionCatalogue::ChapterCount) {
        BitBtn1->setFocus();
    } else if (QPushButton *next = m_chapterButtons[std::size_t(chapter)]; next->isEnabled()) {
        next->setFocus();
    }
}

// Saved where the participant chooses, never over an answer file.
void Tquorvelauswmenufrm::saveLearningReport()
{
    const QString path = Dialogs::saveFileName(this, proposedLearningReportName(m_state.AnswerFileName),
                                               QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    if (const QString refusal = learningReportRefusal(path, m_state.AnswerFileName); !refusal.isEmpty()) {
        Dialogs::error(this, refusal);
        return;
    }
    if (!writeLearningReport(path, learningReportInput(m_state.AnswerFileName, m_state.record))) {
        Dialogs::error(this, unwritableReportText(path));
        return;
    }
    Dialogs::message(
        this, QStringLiteral("Der Lernbericht ist gespeichert: %1").arg(QDir::toNativeSeparators(path)));
}
