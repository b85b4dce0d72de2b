#include "Tquorvelauswfrm.h"

#include "AnswerFile.h"
#include "DetailEvaluation.h"
#include "Dialogs.h"
#include "EvaluationState.h"
#include "Fonts.h"
#include "OneTimeWork.h"
#include "Pictures.h"
#include "ResultChart.h"
#include "Snapshot.h"
#include "TextRules.h"
#include "WindowGeometry.h"
#include "WindowParts.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr quint16 RowsLeftOff = 100; // the button row and the footer stay out of the picture

} // namespace

Tquorvelauswfrm::Tquorvelauswfrm(EvaluationState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("quorvelauswfrm"));
    setWindowTitle(QStringLiteral("Quorvel Tarnik: Auswertung"));
    WindowParts::setDesignedColours(this);
    setFont(Fonts::windowFont());

    button_ende = WindowParts::addButton(this, QStringLiteral("button_ende"), QStringLiteral("S&chließen"),
                                         QRect(480, 520, 113, 33), Pictures::doorIcon());

    Chart1 = new ResultChart(this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setGeometry(8, 8, 761, 497);

    detail = WindowParts::addButton(this, QStringLiteral("detail"), QStringLiteral("&Einzelauswertung"),
                                    QRect(320, 520, 113, 33));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(672, 512, 81, 41);
    Image1->hide();

    Label3 = WindowParts::addFooter(this, QStringLiteral("Label3"), QRect(24, 569, 753, 15));

    setTabOrder(button_ende, Chart1);
    setTabOrder(Chart1, detail);
    button_ende->setFocus();

    connect(button_ende, &QPushButton::clicked, this, &Tquorvelauswfrm::button_endeClick);
    connect(detail, &QPushButton::clicked, this, &Tquorvelauswfrm::detailClick);

    WindowGeometry::setClientSizeCentred(this, WindowGeometry::clientSizeForOuter(QSize(808, 619)));
    FormCreate();
    OneTimeWork::atFirstActivation(this, [this] { FormActivate(); });
}

void Tquorvelauswfrm::FormCreate()
{
    m_state.FirstActivation = true;
}

void Tquorvelauswfrm::FormActivate()
{
    if (!m_state.FirstActivation)
        return;
    m_state.FirstActivation = false;
    m_state.SavePicture = false;

    const QString fileName = m_state.fileToOpen.isEmpty()
                                 ? Dialogs::openFileName(this, QStringLiteral("Quorvel.dat"))
                                 : m_state.fileToOpen;
    if (fileName.isEmpty()) {
        close();
        return;
    }
    m_state.AnswerFileName = fileName;
    if (readAnswerFile(fileName, m_state.record) != AnswerFileResult::Ok) {
        Dialogs::message(this, QStringLiteral("Datei lässt sich nicht öffnen"));
        close();
        return;
    }

    if (Dialogs::confirm(this, QStringLiteral("Soll die Grafik abgespeichert werden?"), false) ==
        Dialogs::Answer::Yes)
        m_state.SavePicture = true;

    m_state.scores.scoreCompletedChapters(m_state.record);
    Chart1->showChapters(m_state.scores, m_state.record);
}

void Tquorvelauswfrm::button_endeClick()
{
    if (m_state.SavePicture) {
        const QString pictureName = pictureFileName(m_state.AnswerFileName);
        // An answer file named "...jpg" would be its own picture; writing it would destroy
        // the answers. No later attempt can succeed, so the window closes as asked.
        if (pictureName == m_state.AnswerFileName) {
            Dialogs::message(this, QStringLiteral("Das Bild würde die Antwortdatei %1 überschreiben "
                                                  "und wird nicht gespeichert.")
                                       .arg(QDir::toNativeSeparators(pictureName)));
            close();
            return;
        }
        QImage bitmap;
        CaptureForegroundWindow(bitmap, RowsLeftOff, this);
        Image1->setPixmap(QPixmap::fromImage(bitmap));
        if (!writeSnapshotPicture(bitmap, pictureName)) {
            Dialogs::error(this, QStringLiteral("Datei %1 kann nicht erstellt werden.")
                                     .arg(QDir::toNativeSeparators(pictureName)));
            return;
        }
    }
    close();
}

void Tquorvelauswfrm::detailClick()
{
    runDetailEvaluation(this, m_state);
    // Without a window manager nothing hands the keyboard back once the menu has closed.
    activateWindow();
    button_ende->setFocus();
}
