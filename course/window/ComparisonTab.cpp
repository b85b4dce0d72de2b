/*
 * Compares the class table's results with those of a second folder, read by the tab's own loader.
 * Changes on either side mark the tables stale; a visible tab refills them after a short pause, a
 * hidden one when it is next shown. refresh() pairs the two readings once and spreads the outcome
 * over the tables and the chart, while updateState() decides the state line and whether saving is
 * possible. Saving and the report build comparisons of their own from the current results, so they
 * do not depend on what the tables last showed.
 */
#include "ComparisonTab.h"

#include "ClassCoverage.h"
#include "ClassCsv.h"
#include "ClassLoader.h"
#include "ClassTableModel.h"
#include "ColumnTableModel.h"
#include "ComparisonChart.h"
#include "ComparisonColumns.h"
#include "ComparisonCsv.h"
#include "ComparisonReport.h"
#include "Dialogs.h"
#include "EarlierReading.h"
#include "ExportPaths.h"
#include "TableViews.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int RefreshDelayMs = 150; // the comparison follows filling tables at this pace
constexpr int ChartHeight = 300;

// A sortable view goes through a ColumnSortProxy owned by the view and starts with its first
// column rising. Otherwise the view shows the model directly, so rows stay in the order the
// comparison gave them, as a ranking needs.
QTableView *comparisonView(const char *name, const QString &accessibleName, QAbstractItemModel *model,
                           bool sortable)
{
    QTableView *view = newTableView(name, accessibleName);
    if (sortable) {
        view->setModel(new ColumnSortProxy(model, view));
        view->sortByColumn(0, Qt::AscendingOrder);
    } else {
        view->setSortingEnabled(false);
        view->setModel(model);
    }
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return view;
}

QWidget *titled(const QString &title, QWidget *content)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(title);
    label->setBuddy(content);
    layout->addWidget(label);
    layout->addWidget(content, 1);
    return box;
}

} // namespace

// m_loader is built on m_earlier, so m_earlier has to stay declared before it in the class:
// members are initialised in that order, whatever the order written here. The label, chart and
// button start without a parent and get one when the layouts and splitters take them in.
ComparisonTab::ComparisonTab(ClassTableModel *later, ClassLoader *laterLoader, QWidget *parent)
    : QWidget(parent), m_later(later), m_laterLoader(laterLoader), m_earlier(new EarlierReading(this)),
      m_loader(new ClassLoader(m_earlier, this)), m_refreshTimer(new QTimer(this)), m_state(new QLabel),
      m_chapters(new ColumnTableModel<ChapterComparison>(ComparisonColumns::chapters(), this)),
      m_participants(new ColumnTableModel<ComparedParticipant>(ComparisonColumns::participants(), this)),
      m_risen(new ColumnTableModel<QuestionComparison>(ComparisonColumns::questions(), this)),
      m_fallen(new ColumnTableModel<QuestionComparison>(ComparisonColumns::questions(), this)),
      m_chart(new ComparisonChart),
      m_saveButton(new QPushButton(QStringLiteral("Vergleich als CSV &speichern …")))
{
    m_state->setObjectName(QStringLiteral("ComparisonState"));
    m_state->setAccessibleName(QStringLiteral("Frühere Auswertung"));
    // Without word wrap: a wrapping label would make the window's scroll area give the tab
    // its preferred height rather than the window's. A line too long is cut; its tool tip
    // holds it whole.
    m_state->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_state->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_chart->setObjectName(QStringLiteral("ComparisonChart"));
    m_chart->setFocusPolicy(Qt::StrongFocus);
    // Below this the axis' labels give way to dots; the tables beside and below it scroll.
    m_chart->setMinimumHeight(ChartHeight);
    m_saveButton->setObjectName(QStringLiteral("SaveComparison"));
    m_saveButton->setAccessibleName(QStringLiteral("Vergleich als CSV speichern"));

    QTableView *chapters =
        comparisonView("ComparisonChapters", QStringLiteral("Kapitel vorher und nachher"), m_chapters, false);
    auto *top = new QSplitter(Qt::Horizontal);
    top->addWidget(chapters);
    top->addWidget(m_chart);
    top->setStretchFactor(0, 2);
    top->setStretchFactor(1, 3);

    auto *questions = new QSplitter(Qt::Vertical);
    questions->addWidget(titled(
        QStringLiteral("Lösungsquote am stärksten gestiegen:"),
        comparisonView("RisenQuestions", QStringLiteral("Am stärksten gestiegene Fragen"), m_risen, false)));
    questions->addWidget(titled(
        QStringLiteral("Lösungsquote am stärksten gesunken:"),
        comparisonView("FallenQuestions", QStringLiteral("Am stärksten gesunkene Fragen"), m_fallen, false)));
    auto *bottom = new QSplitter(Qt::Horizontal);
    bottom->addWidget(comparisonView("ComparisonParticipants",
                                     QStringLiteral("Teilnehmer vorher und nachher"), m_participants, true));
    bottom->addWidget(questions);

    auto *parts = new QSplitter(Qt::Vertical);
    parts->addWidget(top);
    parts->addWidget(bottom);
    parts->setStretchFactor(0, 3);
    parts->setStretchFactor(1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_state);
    layout->addWidget(parts, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_saveButton);
    layout->addLayout(buttons);
    // Giving the tab the focus puts the keyboard in the chapters' table.
    setFocusProxy(chapters);

    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(RefreshDelayMs);
    connect(m_refreshTimer, &QTimer::timeout, this, &ComparisonTab::refresh);
    connect(m_earlier, &EarlierReading::changed, this, &ComparisonTab::refreshSoon);
    connect(m_later, &ClassTableModel::figuresChanged, this, &ComparisonTab::refreshSoon);
    // The end of a reading refreshes without the timer's pause; a hidden tab only keeps the stale
    // mark for showEvent().
    for (ClassLoader *loader : {m_loader, m_laterLoader})
        connect(loader, &ClassLoader::finished, this, [this] {
            m_stale = true;
            if (isVisible())
                refresh();
        });
    // Saving needs both loaders idle, so either one starting or stopping has to renew the button.
    for (ClassLoader *loader : {m_loader, m_laterLoader})
        connect(loader, &ClassLoader::runningChanged, this, &ComparisonTab::updateState);
    connect(m_loader, &ClassLoader::reachabilityChanged, this, &ComparisonTab::updateState);
    connect(m_saveButton, &QPushButton::clicked, this, &ComparisonTab::saveCsv);
    updateState();
}

ComparisonTab::~ComparisonTab() = default;

bool ComparisonTab::chooseEarlierFolder()
{
    const QString start = m_loader->folder().isEmpty() ? m_laterLoader->folder() : m_loader->folder();
    const QString folder = Dialogs::existingDirectory(this, start);
    if (!folder.isEmpty())
        openEarlierFolder(folder);
    return !folder.isEmpty();
}

void ComparisonTab::openEarlierFolder(const QString &folder)
{
    // The note of a saved export belongs to the previous folder's comparison.
    m_saved.clear();
    m_loader->open(folder);
    updateState();
}

// A running timer is left alone rather than restarted: changes at 0, 60 and 120 ms lead to one
// refresh at about 150 ms, and a steady stream of parts cannot keep putting it off.
void ComparisonTab::refreshSoon()
{
    m_stale = true;
    // Pairing a large class takes a while, so a hidden tab waits until it is shown.
    if (isVisible() && !m_refreshTimer->isActive())
        m_refreshTimer->start();
}

void ComparisonTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_stale)
        refresh();
}

void ComparisonTab::refresh()
{
    // A refresh called directly also covers a pending one, which would otherwise repeat the
    // pairing.
    m_refreshTimer->stop();
    // Without an earlier folder there is nothing to pair; m_stale stays set, so the next showing
    // tries again.
    if (m_loader->folder().isEmpty())
        return;
    m_stale = false;
    const ClassComparison comparison(m_earlier->results(), m_later->results());
    m_chapters->setRows(comparison.chapters());
    m_chart->setComparison(comparison.chapters());
    m_participants->setRows(comparison.participants());
    m_risen->setRows(comparison.mostRisen());
    m_fallen->setRows(comparison.mostFallen());
    m_clashes = comparison.caseClashes();
    updateState();
}

// Both folders must be chosen, neither may be in the middle of a reading, and the earlier one must
// have given at least one result. The class's own results may be empty, and reachability is not
// asked about, so results already read can still be compared.
bool ComparisonTab::canCompare() const
{
    return !m_loader->folder().isEmpty() && !m_loader->isReading() && !m_laterLoader->isReading() &&
           !m_laterLoader->folder().isEmpty() && !m_earlier->results().results().empty();
}

void ComparisonTab::updateState()
{
    const QString folder = QDir::toNativeSeparators(m_loader->folder());
    QStringList lines;
    // The first case that holds wins: an unreachable folder is reported even while a reading runs,
    // and the text for no answer files requires that there are no unusable ones either.
    if (m_loader->folder().isEmpty())
        lines.append(
            QStringLiteral("Noch keine frühere Auswertung gewählt. „Vergleichen mit …“ wählt ihren Ordner, "
                           "etwa den vom Kursbeginn; der gewählte Ordner oben ist die spätere."));
    else if (m_loader->unreachableSince().isValid())
        lines.append(
            unreachableText(m_loader->folder(), {false, m_loader->unreachableSince(), m_loader->lastSeen()}));
    else if (m_loader->isReading())
        lines.append(QStringLiteral("Vorher: %1 wird gelesen …").arg(folder));
    else if (m_earlier->results().results().empty() && m_earlier->results().unusable().isEmpty())
        lines.append(noAnswerFilesText(m_loader->folder()));
    else
        lines.append(QStringLiteral("Vorher: %1 – %2").arg(folder, coverageText(m_earlier->results(), {})));
    lines += m_clashes;
    if (!m_saved.isEmpty())
        lines.append(m_saved);
    m_state->setText(lines.join(u'\n'));
    m_state->setToolTip(m_state->text());

    // An empty reason is what enables saving; otherwise it becomes the button's tool tip. By the
    // last case the earlier folder is chosen and both loaders are idle, so canCompare() fails
    // there only for a class folder not chosen or an earlier reading without results.
    QString reason;
    if (m_loader->folder().isEmpty())
        reason = QStringLiteral("Bitte zuerst mit „Vergleichen mit …“ die frühere Auswertung wählen.");
    else if (m_loader->isReading() || m_laterLoader->isReading())
        reason = QStringLiteral("Die Ordner werden noch gelesen; speichern lässt sich erst danach.");
    else if (!canCompare())
        reason = QStringLiteral("Es gibt nichts zu vergleichen.");
    m_saveButton->setEnabled(reason.isEmpty());
    m_saveButton->setToolTip(reason);
}

void ComparisonTab::saveCsv()
{
    const QString proposed =
        QDir(m_laterLoader->folder().isEmpty() ? QDir::currentPath() : m_laterLoader->folder())
            .filePath(QStringLiteral("Vergleich.csv"));
    const QString table = Dialogs::saveFileName(this, proposed, QStringLiteral("csv"));
    if (table.isEmpty())
        return;
    const QFileInfo info(table);
    // completeBaseName() drops just the last suffix: Kurs.Mai.csv gives Kurs.Mai-Kapitel.csv
    // beside it.
    const QString chapters = info.dir().filePath(info.completeBaseName() + QStringLiteral("-Kapitel.csv"));
    // Both paths are checked before the first write, so a refusal leaves neither file touched.
    if (const QString refusal = exportPathRefusal({table, chapters}); !refusal.isEmpty()) {
        Dialogs::error(this, refusal);
        return;
    }
    // The save dialog asked about replacing the table, this asks about the chapters beside it.
    if (QFileInfo::exists(chapters) &&
        Dialogs::confirm(this,
                         QStringLiteral("Die Datei %1 existiert bereits. Soll sie ersetzt werden?")
                             .arg(QDir::toNativeSeparators(chapters)),
                         false) != Dialogs::Answer::Yes)
        return;
    // The table may still hold back parts and removals; they go in before the comparison reads its
    // results.
    m_later->catchUpNow();
    const ClassComparison comparison(m_earlier->results(), m_later->results());
    const ParticipantFilter &filter = m_later->results().filter();
    // Both files' lines are worked out before the first is written, from the same comparison and
    // filter. A failed write ends the export, so m_saved names the files only once both are
    // written.
    for (const auto &[path, lines] : {std::pair{table, ComparisonCsv::participantLines(comparison, filter)},
                                      std::pair{chapters, ComparisonCsv::chapterLines(comparison, filter)}}) {
        if (!ClassCsv::write(path, lines)) {
            Dialogs::error(this, unwritableText(path));
            return;
        }
    }
    m_saved = QStringLiteral("Gespeichert: %1 und %2")
                  .arg(QDir::toNativeSeparators(table), QDir::toNativeSeparators(chapters));
    updateState();
}

// Pairs the readings afresh, so the report's chart picture follows the current results even when
// the tab is hidden and its tables are stale.
std::shared_ptr<const ComparisonReportInput> ComparisonTab::reportInput() const
{
    if (!canCompare())
        return nullptr;
    const ClassComparison comparison(m_earlier->results(), m_later->results());
    return std::make_shared<const ComparisonReportInput>(
        ComparisonReportInput{m_earlier->results(), m_loader->folder(), comparisonChartPicture(comparison)});
}
