#include "Tquorvelfrm.h"

#include "AnswerFile.h"
#include "Branding.h"
#include "ChapterQuestionnaire.h"
#include "Dialogs.h"
#include "Fonts.h"
#include "OneTimeWork.h"
#include "Pictures.h"
#include "QuestionCatalogue.h"
#include "QuizState.h"
#include "WindowGeometry.h"
#include "WindowParts.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

const QString DefaultFileName = QStringLiteral("Quorvel.dat");

QLabel *addText(QWidget *parent, const QString &name, const QString &text, const QRect &geometry, bool wrap)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(Fonts::arial(15));
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    return label;
}

} // namespace

Tquorvelfrm::Tquorvelfrm(QuizState &state, QWidget *parent)
    : QWidget(parent), m_state(state), m_saveFileName(DefaultFileName)
{
    setObjectName(QStringLiteral("quorvelfrm"));
    setWindowTitle(Branding::applicationTitle());
    WindowParts::setWindowLook(this);

    for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter) {
        const QString title = QuestionCatalogue::chapterTitle(chapter);
        QPushButton *button =
            WindowParts::addButton(this, QStringLiteral("button%1").arg(chapter), title,
                                   QRect({58, 24 + 48 * (chapter - 1)}, WindowParts::ButtonSize));
        button->setToolTip(QStringLiteral("Bearbeitete Frageblöcke sind durch ein Häkchen gekennzeichnet"));
        connect(button, &QPushButton::clicked, this, [this, chapter] { openChapter(chapter); });
        m_chapterButtons[std::size_t(chapter - 1)] = button;
    }
    BitBtn2 = WindowParts::addButton(this, QStringLiteral("BitBtn2"), QStringLiteral("Abbrechen"),
                                     QRect({610, 280}, WindowParts::ButtonSize), Pictures::cancelIcon());
    connect(BitBtn2, &QPushButton::clicked, this, &Tquorvelfrm::BitBtn2Click);
    BitBtn1 = WindowParts::addButton(this, QStringLiteral("BitBtn1"), QStringLiteral("B&eenden"),
                                     QRect({610, 328}, WindowParts::ButtonSize), Pictures::doorIcon());
    BitBtn1->setIconSize(QSize(18, 18));
    connect(BitBtn1, &QPushButton::clicked, this, &Tquorvelfrm::BitBtn1Click);

    addText(this, QStringLiteral("Label1"),
            QStringLiteral("Dieser Quorvel soll Ihnen helfen, zu ermitteln, wie \"sattelfest\" "
                           "Sie in der Materie PROJEKTMANAGEMENT sind, sei es als Pro- "
                           "jektleitung oder als Projektmitglied, um mit Ihrer Projektarbeit "
                           "den Erfolg der gestellten Aufgabe zu sichern."),
            // One pixel shorter than designed, so it does not reach into the book line below.
            QRect(216, 24, 320, 120), true);
    addText(this, QStringLiteral("Label2"), Branding::bookLine(), QRect(216, 144, 320, 89), true);
    addText(this, QStringLiteral("Label4"),
            QStringLiteral("Die sechs Frageblöcke beinhalten multiple-choice-Fragen, lassen "
                           "also mehrere Antworten zu."),
            QRect(216, 248, 320, 65), true);
    addText(this, QStringLiteral("Label8"), QStringLiteral("Nun viel Erfolg beim Beantworten der Fragen!"),
            QRect(216, 336, 320, 25), false);
    Pictures::addLogo(this, QRect(592, 16, 153, 129));
    WindowParts::addFooter(this, QStringLiteral("Label3"), QRect(59, 388, 422, 15));

    for (std::size_t i = 1; i < m_chapterButtons.size(); ++i)
        setTabOrder(m_chapterButtons[i - 1], m_chapterButtons[i]);
    setTabOrder(m_chapterButtons.back(), BitBtn2);
    setTabOrder(BitBtn2, BitBtn1);
    m_cancelButton = m_chapterButtons.front();
    m_chapterButtons.front()->setFocus();

    WindowGeometry::setClientSizeCentred(this, WindowGeometry::clientSizeForOuter({776, 448}));
    FormCreate();
    OneTimeWork::atFirstActivation(this, [this] { FormActivate(); });
}

void Tquorvelfrm::FormCreate()
{
    m_state.FirstActivation = true;
}

bool Tquorvelfrm::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // The first activation arrives through OneTimeWork, which stands in for it where the
    // window system never activates the window.
    if (event->type() == QEvent::WindowActivate && !m_state.FirstActivation)
        FormActivate();
    return handled;
}

void Tquorvelfrm::FormActivate()
{
    CloseWithoutQuery = false;
    if (m_state.FirstActivation) {
        m_state.FirstActivation = false;
        m_state.NewCheck = true;
        startCheck();
    }
}

void Tquorvelfrm::keepRecoveryCopies(const QString &folder)
{
    m_recovery.start(folder, m_state.recoveryDelays);
}

void Tquorvelfrm::sessionEnds()
{
    m_recovery.endOfSession(m_state.record, m_saveFileName);
}

// "&Ja" to a left copy takes its answers and file name; the check then goes on as if they
// had been read from that file.
bool Tquorvelfrm::restoreLeftCheck()
{
    const std::optional<RecoveryCopy> copy = m_recovery.offerLeftCopies(this);
    if (!copy)
        return false;
    m_state.record = copy->record;
    m_state.NewCheck = false; // the chapters show the restored ticks
    m_saveFileName = copy->answerFile;
    RefreshChapterButtons();
    return true;
}

void Tquorvelfrm::startCheck()
{
    if (restoreLeftCheck() || m_recovery.sessionEnding())
        return;
    switch (Dialogs::confirm(this, QStringLiteral("Neuer Quorvel?"), true)) {
    case Dialogs::Answer::Yes:
        return;
    case Dialogs::Answer::Cancel:
        closeSkippingQuery();
        return;
    case Dialogs::Answer::No:
        break;
    }

    const QString path = Dialogs::openFileName(this, DefaultFileName);
    if (path.isEmpty()) {
        closeSkippingQuery();
        return;
    }
    const AnswerFileResult result = readAnswerFile(path, m_state.record);
    m_state.NewCheck = false;
    m_saveFileName = QFileInfo(path).absoluteFilePath();
    RefreshChapterButtons();
    if (result != AnswerFileResult::Ok) {
        Dialogs::message(this, QStringLiteral("Datei lässt sich nicht öffnen"));
        closeSkippingQuery();
        return;
    }
    m_recovery.startFrom(m_state.record);
}

void Tquorvelfrm::openChapter(int chapter)
{
    bool confirmed = false;
    {
        ChapterQuestionnaire window(chapter, m_state, this);
        m_recovery.resume(); // a chapter opened: the session goes on after all
        m_recovery.watch(window, m_saveFileName);
        confirmed = window.exec() == QDialog::Accepted;
    }
    // Without a window manager nothing hands the keyboard back to this window.
    activateWindow();
    RefreshChapterButtons();
    // A window the ending session closed has not been cancelled by the participant.
    if (confirmed)
        m_recovery.resume();
    m_recovery.keep(m_state.record, m_saveFileName);
}

void Tquorvelfrm::RefreshChapterButtons()
{
    for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter) {
        QPushButton *button = m_chapterButtons[std::size_t(chapter - 1)];
        const QString title = QuestionCatalogue::chapterTitle(chapter);
        if (m_state.record.isCompleted(chapter)) {
            button->setIcon(Pictures::okIcon());
            button->setAccessibleName(title + QStringLiteral(" (bearbeitet)"));
            if (m_cancelButton == button)
                m_cancelButton = BitBtn2;
            if (chapter < QuestionCatalogue::ChapterCount)
                m_chapterButtons[std::size_t(chapter)]->setFocus();
            else
                BitBtn1->setFocus();
        } else {
            button->setIcon(QIcon());
            button->setAccessibleName(title);
        }
    }
}

void Tquorvelfrm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_cancelButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Tquorvelfrm::BitBtn1Click()
{
    const QString path = Dialogs::saveFileName(this, m_saveFileName, QStringLiteral("dat"));
    if (path.isEmpty()) {
        close();
        return;
    }
    if (writeAnswerFile(path, m_state.record) != AnswerFileResult::Ok) {
        // The answers are still here: the participant can save them somewhere else.
        Dialogs::message(this,
                         QStringLiteral("Datei lässt sich nicht schreiben\nIhre Antworten bleiben erhalten "
                                        "und können an einem anderen Ort gespeichert werden."));
        return;
    }
    closeSkippingQuery();
}

void Tquorvelfrm::BitBtn2Click()
{
    close();
}

void Tquorvelfrm::closeEvent(QCloseEvent *event)
{
    if (m_recovery.sessionEnding() || FormCloseQuery()) {
        event->accept();
        m_recovery.discard(); // kept while the session ends
    } else {
        event->ignore();
    }
}

bool Tquorvelfrm::FormCloseQuery()
{
    if (CloseWithoutQuery)
        return true;
    return Dialogs::confirm(this,
                            QStringLiteral("Programm beenden ohne zu speichern? Zum Speichern "
                                           "bitte Button \"Beenden\" benutzen"),
                            false) == Dialogs::Answer::Yes;
}

void Tquorvelfrm::closeSkippingQuery()
{
    CloseWithoutQuery = true;
    close();
}
