/*
 * Builds the main window and wires the table model, the loader that fills it, the tabs and the
 * exports to one another. The loader reads a folder into the model; the model's signals drive the
 * figures through a short timer, and the unusable files, status line and export buttons directly.
 * Figures and exports are left to helpers built on the same model, which the destructor therefore
 * ends before the model goes. The window remembers whether a reading runs, whether the last one
 * was cancelled and whether the status line still shows progress, and picks its texts by that.
 */
#include "CourseWindow.h"

#include "BackgroundExport.h"
#include "BackgroundFigures.h"
#include "Branding.h"
#include "ClassCoverage.h"
#include "ClassLoader.h"
#include "ChaptersTab.h"
#include "ClassTableModel.h"
#include "ComparisonTab.h"
#include "Dialogs.h"
#include "ExportPaths.h"
#include "FocusScrollArea.h"
#include "FolderMessage.h"
#include "Fonts.h"
#include "ParticipantProxy.h"
#include "ParticipantsTab.h"
#include "Pictures.h"
#include "ProgramStart.h"
#include "QuestionsTab.h"
#include "UnusableTab.h"
#include "WindowGeometry.h"
#include "WindowParts.h"

#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr QSize DesignedSize{1040, 720}; // outer size, frame included
constexpr int FiguresDelayMs = 150;      // chart and item analysis follow a filling table at this pace

QPushButton *addButton(QLayout *layout, const char *name, const QString &caption,
                       const QString &accessibleName)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(QLatin1StringView(name));
    button->setAccessibleName(accessibleName);
    layout->addWidget(button);
    return button;
}

} // namespace

// The model comes first, as the loader, proxy, figures and export are all given it. The signals
// are connected before a folder passed in is opened, so none sent while opening is missed.
CourseWindow::CourseWindow(const QString &folder, QWidget *parent)
    : QWidget(parent), m_model(new ClassTableModel(this)), m_loader(new ClassLoader(m_model, this)),
      m_tableProxy(new ParticipantProxy(m_model, this)), m_figuresTimer(new QTimer(this)),
      m_figures(new BackgroundFigures(*m_model, this)), m_export(new BackgroundExport(*m_model, this))
{
    setObjectName(QStringLiteral("CourseWindow"));
    setWindowTitle(QStringLiteral("Quorvel Kursauswertung"));
    WindowParts::setWindowLook(this);

    // The controls sit on one content that shrinks with the window down to what it needs
    // and scrolls below that, so the window fits small screens too.
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("CourseContent"));
    auto *area = new FocusScrollArea(content);
    area->setObjectName(QStringLiteral("ScrollBox"));
    area->setWidgetResizable(true);
    auto *windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->addWidget(area);
    auto *layout = new QVBoxLayout(content);

    auto *top = new QHBoxLayout;
    m_chooseButton =
        addButton(top, "ChooseFolder", QStringLiteral("&Ordner wählen …"), QStringLiteral("Ordner wählen"));
    m_reloadButton =
        addButton(top, "Reload", QStringLiteral("Neu &einlesen"), QStringLiteral("Neu einlesen"));
    m_reloadButton->setToolTip(QStringLiteral("Den Ordner sofort neu einlesen (F5)"));
    m_compareButton = addButton(top, "CompareWith", QStringLiteral("Vergleichen &mit …"),
                                QStringLiteral("Vergleichen mit"));
    m_compareButton->setToolTip(
        QStringLiteral("Eine frühere Auswertung der Klasse wählen, etwa vom Kursbeginn"));
    m_folderLabel = new QLabel(QStringLiteral("Kein Ordner gewählt"));
    m_folderLabel->setObjectName(QStringLiteral("FolderLabel"));
    m_folderLabel->setAccessibleName(QStringLiteral("Gewählter Ordner"));
    m_folderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    top->addWidget(m_folderLabel, 1);
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("Progress"));
    m_progress->setAccessibleName(QStringLiteral("Fortschritt beim Lesen"));
    m_progress->setMaximumWidth(220);
    top->addWidget(m_progress);
    m_cancelButton =
        addButton(top, "CancelReading", QStringLiteral("&Abbrechen"), QStringLiteral("Lesen abbrechen"));
    layout->addLayout(top);

    // Said once, inside the window, while the folder cannot be reached; the rows stay.
    m_folderMessage = new FolderMessage;
    layout->addWidget(m_folderMessage);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("Tabs"));
    m_tabs->setAccessibleName(QStringLiteral("Ansichten"));
    layout->addWidget(m_tabs, 1);
    m_participants = new ParticipantsTab(m_tableProxy);
    m_tabs->addTab(m_participants, QStringLiteral("&Teilnehmer"));
    m_chapters = new ChaptersTab(m_model->results());
    m_tabs->addTab(m_chapters, QStringLiteral("&Kapitel"));
    m_questions = new QuestionsTab;
    m_tabs->addTab(m_questions, QStringLiteral("F&ragen"));
    m_unusable = new UnusableTab;
    m_tabs->addTab(m_unusable, QStringLiteral("&Nicht auswertbar"));
    m_comparison = new ComparisonTab(m_model, m_loader);
    m_tabs->addTab(m_comparison, QStringLiteral("Vergle&ich"));
    connect(m_compareButton, &QPushButton::clicked, this, [this] {
        if (m_comparison->chooseEarlierFolder())
            m_tabs->setCurrentWidget(m_comparison);
    });
    connect(m_participants, &ParticipantsTab::filterChanged, m_model, &ClassTableModel::setFilter);
    // Double-click or Enter on a row: the participant's own evaluation.
    connect(m_participants, &ParticipantsTab::participantActivated, this, &CourseWindow::openParticipant);
    // A tab chosen by its access key or a click brings the keyboard to what it shows; arrow
    // keys on the focused tab bar leave the focus there.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        if (!m_tabs->tabBar()->hasFocus())
            m_tabs->currentWidget()->setFocus(Qt::TabFocusReason);
    });

    auto *bottom = new QHBoxLayout;
    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("Status"));
    m_status->setAccessibleName(QStringLiteral("Stand"));
    bottom->addWidget(m_status, 1);
    m_csvButton = addButton(bottom, "SaveCsv", QStringLiteral("Als CS&V speichern"),
                            QStringLiteral("Als CSV speichern"));
    m_pdfButton = addButton(bottom, "SavePdf", QStringLiteral("Als &PDF speichern"),
                            QStringLiteral("Als PDF speichern"));
    // The key is the catalogue's own, so it can be saved before any folder is read.
    m_keyButton = addButton(bottom, "SaveKey", QStringLiteral("&Lösungen speichern …"),
                            QStringLiteral("Lösungen speichern"));
    m_keyButton->setToolTip(QStringLiteral("Alle Antworten mit Lösung und Erklärung als CSV-Datei"));
    m_closeButton = addButton(bottom, "Close", QStringLiteral("S&chließen"), QStringLiteral("Schließen"));
    m_closeButton->setIcon(Pictures::doorIcon());
    layout->addLayout(bottom);

    auto *footer = new QLabel(Branding::publisherNotice());
    footer->setObjectName(QStringLiteral("Footer"));
    footer->setFont(Fonts::arial(12));
    layout->addWidget(footer);

    m_figuresTimer->setSingleShot(true);
    m_figuresTimer->setInterval(FiguresDelayMs);
    connect(m_figuresTimer, &QTimer::timeout, this, &CourseWindow::refreshFigures);
    // A running timer is not restarted, so during a long reading the figures are renewed about
    // every 150 ms instead of only once the changes stop.
    connect(m_model, &ClassTableModel::figuresChanged, m_figuresTimer, [this] {
        if (!m_figuresTimer->isActive())
            m_figuresTimer->start();
    });
    connect(m_figures, &BackgroundFigures::questionsReady, m_questions, &QuestionsTab::showQuestions);
    connect(m_figures, &BackgroundFigures::groupsReady, m_chapters, &ChaptersTab::showGroupFigures);
    // The flag asks for the group figures as well; refreshFigures() sets it from whether the
    // chapters' tab shows them.
    connect(m_chapters, &ChaptersTab::groupFiguresWanted, this, [this] { m_figures->refresh(true); });
    connect(m_model, &ClassTableModel::unusableChanged, this, &CourseWindow::refreshUnusable);
    // Both signals have the same parameters, which lets one loop connect them to the same handler.
    for (const auto rowsChanged : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, rowsChanged, this, [this] {
            // While a full reading runs, the status line follows the reading instead.
            if (!m_reading)
                m_status->setText(QStringLiteral("%1 ausgewertet").arg(fileCountText(m_model->rowCount())));
            updateExports();
        });
    connect(m_model, &ClassTableModel::unusableChanged, this, &CourseWindow::updateExports);
    // A filter that takes no file says so at once; one that takes files again is counted.
    connect(m_model, &ClassTableModel::filterChanged, this, [this] {
        if (!m_reading && !m_loader->folder().isEmpty())
            m_status->setText(statusText());
        updateExports();
    });

    connect(m_chooseButton, &QPushButton::clicked, this, &CourseWindow::chooseFolder);
    connect(m_model, &ClassTableModel::caughtUp, m_loader, &ClassLoader::caughtUp);
    connect(m_reloadButton, &QPushButton::clicked, m_loader, &ClassLoader::reload);
    // The key clicks the button rather than calling the loader, so it does nothing while the
    // button is disabled, as it is before a folder is opened.
    auto *reloadKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(reloadKey, &QShortcut::activated, m_reloadButton, &QPushButton::click);
    // One button serves both kinds of work. A running export is cancelled first; a reading going
    // on beside it needs another click.
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        if (m_export->isRunning())
            m_export->cancel();
        else
            m_loader->cancel();
    });
    connect(m_csvButton, &QPushButton::clicked, this, &CourseWindow::saveCsv);
    connect(m_pdfButton, &QPushButton::clicked, this, &CourseWindow::savePdf);
    connect(m_keyButton, &QPushButton::clicked, this, &CourseWindow::saveKey);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_loader, &ClassLoader::listing, this, [this](int found) {
        m_progress->setRange(0, 0); // how many there are is not known yet
        showReading(QStringLiteral("%1 gefunden").arg(fileCountText(found)));
    });
    connect(m_loader, &ClassLoader::progress, this, [this](int done, int total) {
        // A range of 0 to 0 would turn the bar into a busy indicator, so a total of 0 gets the
        // range 0 to 1.
        m_progress->setRange(0, qMax(total, 1));
        m_progress->setValue(done);
        showReading(QStringLiteral("%1 von %2").arg(countText(done), fileCountText(total)));
    });
    connect(m_loader, &ClassLoader::runningChanged, this, [this](bool running) {
        // This has to change first, as showBusy() and updateExports() both decide by it.
        m_reading = running;
        showBusy();
        updateExports();
    });
    connect(m_loader, &ClassLoader::finished, this, [this](bool cancelled) {
        // A pass after a cancelled one reads every file not read yet, so it completes the class.
        m_partial = cancelled;
        // Asked for at once rather than after the timer's pause, so the figures follow the
        // finished reading without delay.
        refreshFigures();
        // A re-check that finds nothing new leaves the line as it is, such as the note that
        // the CSV files were saved.
        if (const QString text = statusText(); text != m_passStatus || m_statusShowsReading) {
            m_status->setText(text);
            // Holds the text of the last pass, not what the label shows now. If a re-check gives
            // the same text, a note written since then stays; progress shown on the line forces
            // the text back even when it is unchanged.
            m_passStatus = text;
        }
        m_statusShowsReading = false;
        updateExports();
    });
    connect(m_export, &BackgroundExport::progress, this, [this](int done, int total) {
        m_progress->setRange(0, total);
        m_progress->setValue(done);
    });
    connect(m_export, &BackgroundExport::finished, this, [this](const QString &status) {
        showBusy();
        updateExports();
        m_status->setText(status);
    });
    // The controls and the status are brought up to date before the message, so the window behind
    // it no longer shows the export's state.
    connect(m_export, &BackgroundExport::unwritable, this, [this](const QString &file) {
        showBusy();
        updateExports();
        m_status->clear();
        Dialogs::error(this, unwritableText(file));
    });
    // Losing and regaining the folder both arrive here; once it is back, the message is given an
    // empty text.
    connect(m_loader, &ClassLoader::reachabilityChanged, this, [this] {
        const ReadingState state = readingState();
        m_folderMessage->say(state.unreachableSince.isValid() ? unreachableText(m_loader->folder(), state)
                                                              : QString());
        m_status->setText(statusText());
        updateExports();
    });
    // No signal has set the starting state yet, so it is set here: no progress bar or cancel
    // button, and both exports disabled with the reason that no folder is chosen.
    showBusy();
    updateExports();
    m_reloadButton->setEnabled(false);

    WindowGeometry::setClientSizeCentred(this, WindowGeometry::clientSizeForOuter(DesignedSize));
    if (!folder.isEmpty())
        openFolder(folder);
}

// The three are deleted by hand because the base class would delete the children in the order they
// were added, and the model, which had to exist before them, would go first. A child deleted here
// leaves its parent's list, so it is not deleted twice.
CourseWindow::~CourseWindow()
{
    // Each waits for its work beside the window's thread, which reads the table's results.
    delete m_figures;
    delete m_tableProxy;
    delete m_export;
}

void CourseWindow::openFolder(const QString &folder)
{
    m_reloadButton->setEnabled(true);
    m_folderLabel->setText(QDir::toNativeSeparators(folder));
    // Cleared before open(), so that a text set by the loader's signals during the call is not
    // wiped.
    m_status->clear();
    m_loader->open(folder);
}

void CourseWindow::chooseFolder()
{
    const QString folder = Dialogs::existingDirectory(this, m_loader->folder());
    if (!folder.isEmpty())
        openFolder(folder);
}

// The loader knows about reachability, the window whether the last reading was cancelled; texts
// about the class need both.
ReadingState CourseWindow::readingState() const
{
    return {m_partial, m_loader->unreachableSince(), m_loader->lastSeen()};
}

// A reason why nothing can be exported takes the place of the coverage text. The note on polled
// folders follows either one, with the interval turned from milliseconds into seconds.
QString CourseWindow::statusText() const
{
    QString text = nothingToExportText();
    if (text.isEmpty())
        text = coverageText(m_model->results(), readingState());
    if (const int polled = m_loader->polledFolders(); polled > 0)
        text += u' ' + polledFoldersText(polled, ClassLoader::RecheckMs / 1000);
    return text;
}

// The order matters: the groups go to the participants' tab first, whose hasGroups() is then
// passed to the chapters' tab, whose showsGroups() in turn decides whether group figures are asked
// for. Stopping the timer spares a second run for changes already covered.
void CourseWindow::refreshFigures()
{
    m_figuresTimer->stop();
    m_participants->setGroups(m_model->results().groups());
    m_chapters->refresh(m_participants->hasGroups());
    m_figures->refresh(m_chapters->showsGroups());
}

// A running timer counts too, as its work is still to come; the helper alone would seem idle
// during that pause.
bool CourseWindow::isWorkingOutFigures() const
{
    return m_figuresTimer->isActive() || m_figures->isWorking();
}

// Progress that arrives while no reading runs is dropped, so it cannot overwrite the final status.
// The mark tells the handler of the loader's finish that the line has to be replaced.
void CourseWindow::showReading(const QString &what)
{
    if (m_reading) {
        m_status->setText(QStringLiteral("Der Ordner wird gelesen: %1 …").arg(what));
        m_statusShowsReading = true;
    }
}

void CourseWindow::refreshUnusable()
{
    const auto &unusable = m_model->results().unusable();
    m_unusable->showUnusable(unusable);
    m_tabs->setTabText(m_tabs->indexOf(m_unusable),
                       unusable.isEmpty() ? QStringLiteral("&Nicht auswertbar")
                                          : QStringLiteral("&Nicht auswertbar (%1)").arg(unusable.size()));
}

// The view's row is its place after sorting, so it is mapped back to the model's row, which is
// also the index into the results. If the view's row 0 shows the model's row 7, results()[7] is
// opened.
void CourseWindow::openParticipant(const QModelIndex &proxyIndex)
{
    if (!proxyIndex.isValid())
        return;
    const ParticipantResult &result =
        m_model->results().results()[std::size_t(m_tableProxy->mapToSource(proxyIndex).row())];
    // The evaluation is given the path of a copy, not of the answer file in the folder; an empty
    // path is reported as an unreadable file.
    const QString copy = m_copies.copyOf(m_loader->folder(), result.file);
    if (copy.isEmpty()) {
        Dialogs::error(this, QStringLiteral("Die Antwortdatei %1 lässt sich nicht lesen.").arg(result.file));
        return;
    }
    if (!ProgramStart::startDetached(QStringLiteral("QuorvelAuswertung"), {copy}))
        Dialogs::error(this, QStringLiteral("Die Auswertung QuorvelAuswertung lässt sich nicht starten."));
}

// Reading and export share the bar and the cancel button, so both stay visible until neither runs.
void CourseWindow::showBusy()
{
    const bool busy = m_reading || m_export->isRunning();
    m_progress->setVisible(busy);
    m_cancelButton->setVisible(busy);
}

// An empty text means that there is something to export. Unusable files alone are enough: 0 rows
// and 3 unusable files pass while no filter is set. With a filter that includes nobody the text
// says so, even if the table has rows.
QString CourseWindow::nothingToExportText() const
{
    const ClassResults &results = m_model->results();
    if (m_model->rowCount() == 0 && results.unusable().isEmpty()) {
        if (m_loader->unreachableSince().isValid())
            return unreachableText(m_loader->folder(), readingState());
        // A reading cancelled before its first file says nothing about the folder.
        return m_partial ? nothingReadText() : noAnswerFilesText(m_loader->folder());
    }
    if (results.includedCount() == 0 && !results.filter().isEmpty())
        return noMatchText(results.filter());
    return {};
}

// The first reason that holds is shown: no folder, then a running reading, then a running export,
// then nothing to export. It has to be called again whenever one of these changes, as the buttons
// keep their last state.
void CourseWindow::updateExports()
{
    QString reason;
    if (m_loader->folder().isEmpty())
        reason = QStringLiteral("Bitte zuerst einen Ordner wählen.");
    else if (m_reading)
        reason = QStringLiteral("Der Ordner wird noch gelesen; speichern lässt sich erst danach.");
    else if (m_export->isRunning())
        reason = m_export->texts().busy;
    else
        reason = nothingToExportText();
    for (QPushButton *button : {m_csvButton, m_pdfButton}) {
        button->setEnabled(reason.isEmpty());
        button->setToolTip(reason);
    }
}
