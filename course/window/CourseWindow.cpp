#include "CourseWindow.h"

#include "Branding.h"
#include "ChapterChart.h"
#include "ChapterTableModel.h"
#include "ClassColumns.h"
#include "ClassCoverage.h"
#include "ClassCsv.h"
#include "ClassLoader.h"
#include "ClassReading.h"
#include "ClassReport.h"
#include "ClassTableModel.h"
#include "ColumnModel.h"
#include "Dialogs.h"
#include "ExportPaths.h"
#include "FocusScrollArea.h"
#include "Fonts.h"
#include "ItemRanking.h"
#include "ItemTableModel.h"
#include "ParticipantProxy.h"
#include "Glossary.h"
#include "Pictures.h"
#include "ProgramStart.h"
#include "QuestionCatalogue.h"
#include "TextRules.h"
#include "TotalHistogram.h"
#include "WindowGeometry.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtConcurrent>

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

QTableView *newTableView(const char *name, const QString &accessibleName)
{
    auto *view = new QTableView;
    view->setObjectName(QLatin1StringView(name));
    view->setAccessibleName(accessibleName);
    view->setSortingEnabled(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAlternatingRowColors(false);
    view->verticalHeader()->hide();
    // Rows of one height: the view never measures a hundred thousand of them.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    return view;
}

} // namespace

CourseWindow::CourseWindow(const QString &folder, QWidget *parent)
    : QWidget(parent), m_model(new ClassTableModel(this)), m_loader(new ClassLoader(m_model, this)),
      m_tableProxy(new ParticipantProxy(m_model, this)), m_items(new ItemTableModel(this)),
      m_itemProxy(new ColumnSortProxy(m_items, this)), m_chapters(new ChapterTableModel(this)), m_figuresTimer(new QTimer(this))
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
    m_reloadButton = addButton(top, "Reload", QStringLiteral("Neu &einlesen"), QStringLiteral("Neu einlesen"));
    m_reloadButton->setToolTip(QStringLiteral("Den Ordner sofort neu einlesen (F5)"));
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

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("Tabs"));
    m_tabs->setAccessibleName(QStringLiteral("Ansichten"));
    layout->addWidget(m_tabs, 1);
    buildTableTab();
    buildChartTab();
    buildItemTab();
    buildUnusableTab();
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
    connect(m_model, &ClassTableModel::figuresChanged, m_figuresTimer, [this] {
        if (!m_figuresTimer->isActive())
            m_figuresTimer->start();
    });
    connect(m_model, &ClassTableModel::unusableChanged, this, &CourseWindow::refreshUnusable);
    for (const auto rowsChanged : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, rowsChanged, this, [this] {
            m_status->setText(QStringLiteral("%1 ausgewertet").arg(fileCountText(m_model->rowCount())));
            updateExports();
        });
    connect(m_model, &ClassTableModel::unusableChanged, this, &CourseWindow::updateExports);

    connect(m_chooseButton, &QPushButton::clicked, this, &CourseWindow::chooseFolder);
    connect(m_reloadButton, &QPushButton::clicked, m_loader, &ClassLoader::reload);
    auto *reloadKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(reloadKey, &QShortcut::activated, m_reloadButton, &QPushButton::click);
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        if (m_drawing)
            m_report.cancel();
        else
            m_loader->cancel();
    });
    connect(m_csvButton, &QPushButton::clicked, this, &CourseWindow::saveCsv);
    connect(m_pdfButton, &QPushButton::clicked, this, &CourseWindow::savePdf);
    connect(m_keyButton, &QPushButton::clicked, this, &CourseWindow::saveKey);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_loader, &ClassLoader::progress, this, [this](int done, int total) {
        m_progress->setRange(0, qMax(total, 1));
        m_progress->setValue(done);
    });
    connect(m_loader, &ClassLoader::runningChanged, this, [this](bool running) {
        m_reading = running;
        showBusy();
        updateExports();
    });
    connect(m_loader, &ClassLoader::finished, this, [this](bool cancelled) {
        // A pass after a cancelled one reads every file not read yet, so it completes the class.
        m_partial = cancelled;
        refreshFigures();
        const QString nothing = nothingToExportText();
        m_status->setText(nothing.isEmpty() ? coverageText(m_model->results(), m_partial) : nothing);
        updateExports();
    });
    connect(&m_report, &QFutureWatcher<bool>::progressValueChanged, this, [this](int done) {
        m_progress->setRange(0, qMax(m_report.progressMaximum(), 1));
        m_progress->setValue(done);
    });
    connect(&m_report, &QFutureWatcher<bool>::finished, this, &CourseWindow::reportFinished);
    connect(m_loader, &ClassLoader::folderUnreadable, this, [this](const QString &unreadable) {
        Dialogs::error(this, QStringLiteral("Der Ordner %1 lässt sich nicht lesen.")
                                 .arg(QDir::toNativeSeparators(unreadable)));
    });
    showBusy();
    updateExports();
    m_reloadButton->setEnabled(false);

    WindowGeometry::setClientSizeCentred(this, WindowGeometry::clientSizeForOuter(DesignedSize));
    if (!folder.isEmpty())
        openFolder(folder);
}

CourseWindow::~CourseWindow()
{
    m_report.cancel();
    m_report.waitForFinished();
}

void CourseWindow::buildTableTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *filterRow = new QHBoxLayout;
    auto *filterLabel = new QLabel(QStringLiteral("&Filter:"));
    m_filter = new QLineEdit;
    m_filter->setObjectName(QStringLiteral("Filter"));
    m_filter->setAccessibleName(QStringLiteral("Filter nach Dateiname"));
    m_filter->setPlaceholderText(QStringLiteral("Teil des Dateinamens"));
    m_filter->setClearButtonEnabled(true);
    filterLabel->setBuddy(m_filter);
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_filter, 1);
    // Subfolders are groups (a class each, say); one of them can be shown on its own.
    m_groupLabel = new QLabel(QStringLiteral("&Gruppe:"));
    m_group = new QComboBox;
    m_group->setObjectName(QStringLiteral("Group"));
    m_group->setAccessibleName(QStringLiteral("Gruppe (Unterordner)"));
    m_group->addItem(QStringLiteral("Alle"));
    m_groupLabel->setBuddy(m_group);
    filterRow->addWidget(m_groupLabel);
    filterRow->addWidget(m_group);
    m_groupLabel->hide();
    m_group->hide();
    layout->addLayout(filterRow);

    const auto applyFilter = [this] {
        m_model->setFilter({m_filter->text(), m_group->currentIndex() > 0 ? m_group->currentText() : QString()});
    };
    connect(m_filter, &QLineEdit::textChanged, this, applyFilter);
    connect(m_group, &QComboBox::currentIndexChanged, this, applyFilter);

    m_table = newTableView("ClassTable", QStringLiteral("Ergebnisse der Teilnehmer"));
    m_table->setModel(m_tableProxy);
    m_table->horizontalHeader()->setSectionResizeMode(ClassTableModel::FileColumn, QHeaderView::Stretch);
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    m_table->sortByColumn(ClassTableModel::FileColumn, Qt::AscendingOrder);
    // Double-click or Enter on a row: the participant's own evaluation.
    connect(m_table, &QAbstractItemView::activated, this, &CourseWindow::openParticipant);
    layout->addWidget(m_table, 1);
    page->setFocusProxy(m_table);
    m_tabs->addTab(page, QStringLiteral("&Teilnehmer"));
}

void CourseWindow::buildChartTab()
{
    // The figures per chapter beside the box plot of the chapters' percentages, the
    // histogram of the totals under it: both charts get the width their labels need.
    m_chapterTable = newTableView("ChapterTable", QStringLiteral("Kennzahlen je Kapitel"));
    m_chapterTable->setSortingEnabled(false);
    m_chapterTable->setModel(m_chapters);
    m_chapterTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto *boxes = new QWidget;
    auto *boxesLayout = new QVBoxLayout(boxes);
    boxesLayout->setContentsMargins(0, 0, 0, 0);
    m_sideBySide = new QCheckBox(QStringLiteral("Gr&uppen nebeneinander"));
    m_sideBySide->setObjectName(QStringLiteral("GroupsSideBySide"));
    m_sideBySide->setAccessibleName(QStringLiteral("Gruppen nebeneinander"));
    m_sideBySide->setToolTip(QStringLiteral("Für jeden Unterordner eigene Kästen, in der Legende benannt"));
    m_sideBySide->hide();
    connect(m_sideBySide, &QCheckBox::toggled, this, &CourseWindow::refreshChart);
    boxesLayout->addWidget(m_sideBySide);
    m_chart = new ChapterChart;
    m_chart->setObjectName(QStringLiteral("ChapterChart"));
    m_chart->setFocusPolicy(Qt::StrongFocus);
    boxesLayout->addWidget(m_chart, 1);

    auto *charts = new QSplitter(Qt::Vertical);
    charts->addWidget(boxes);
    m_histogram = new TotalHistogram;
    m_histogram->setObjectName(QStringLiteral("TotalHistogram"));
    m_histogram->setFocusPolicy(Qt::StrongFocus);
    charts->addWidget(m_histogram);
    charts->setStretchFactor(0, 3);
    charts->setStretchFactor(1, 2);

    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(m_chapterTable);
    splitter->addWidget(charts);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    splitter->setFocusProxy(m_chart);
    m_tabs->addTab(splitter, QStringLiteral("&Kapitel"));
}

void CourseWindow::buildItemTab()
{
    auto *splitter = new QSplitter(Qt::Horizontal);
    m_itemTable = newTableView("ItemTable", QStringLiteral("Fragenanalyse"));
    m_itemTable->setModel(m_itemProxy);
    m_itemTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_itemTable->horizontalHeader()->setStretchLastSection(true);
    m_itemTable->sortByColumn(ClassColumns::Facility, Qt::AscendingOrder); // hardest first
    splitter->addWidget(m_itemTable);

    auto *detail = new QWidget;
    auto *detailLayout = new QVBoxLayout(detail);
    m_questionCaption = new QLabel(QStringLiteral("Wählen Sie links eine Frage."));
    m_questionCaption->setObjectName(QStringLiteral("QuestionCaption"));
    m_questionCaption->setAccessibleName(QStringLiteral("Frage"));
    m_questionCaption->setWordWrap(true);
    m_questionCaption->setFont(Fonts::questionFont());
    detailLayout->addWidget(m_questionCaption);
    m_optionTable = new QTableWidget(QuestionCatalogue::OptionsPerQuestion, 6);
    m_optionTable->setObjectName(QStringLiteral("OptionTable"));
    m_optionTable->setAccessibleName(QStringLiteral("Antworten der gewählten Frage"));
    m_optionTable->setHorizontalHeaderLabels({QStringLiteral("Antwort"), QStringLiteral("Text"),
                                              QStringLiteral("Ankreuzen"), QStringLiteral("Angekreuzt"),
                                              QStringLiteral("oben"), QStringLiteral("unten")});
    const QStringList optionTerms{{}, {}, {}, QStringLiteral("Angekreuzt"), QStringLiteral("Angekreuzt oben"),
                                  QStringLiteral("Angekreuzt unten")};
    for (int column = 0; column < optionTerms.size(); ++column)
        m_optionTable->horizontalHeaderItem(column)->setToolTip(Glossary::meaning(optionTerms.at(column)));
    m_optionTable->verticalHeader()->hide();
    m_optionTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_optionTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_optionTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    detailLayout->addWidget(m_optionTable, 1);
    m_explanations = new QTextBrowser;
    m_explanations->setObjectName(QStringLiteral("OptionExplanations"));
    m_explanations->setAccessibleName(QStringLiteral("Erklärungen der Antworten"));
    m_explanations->setOpenLinks(false);
    detailLayout->addWidget(m_explanations, 1);
    splitter->addWidget(detail);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    connect(m_itemTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { showQuestion(current); });
    splitter->setFocusProxy(m_itemTable);
    m_tabs->addTab(splitter, QStringLiteral("F&ragen"));
}

void CourseWindow::buildUnusableTab()
{
    m_unusableList = new QTreeWidget;
    m_unusableList->setObjectName(QStringLiteral("UnusableList"));
    m_unusableList->setAccessibleName(QStringLiteral("Nicht auswertbare Dateien"));
    m_unusableList->setRootIsDecorated(false);
    m_unusableList->setHeaderLabels({QStringLiteral("Datei"), QStringLiteral("Grund")});
    m_tabs->addTab(m_unusableList, QStringLiteral("&Nicht auswertbar"));
}

void CourseWindow::openFolder(const QString &folder)
{
    m_reloadButton->setEnabled(true);
    m_folderLabel->setText(QDir::toNativeSeparators(folder));
    m_status->clear();
    m_loader->open(folder);
}

void CourseWindow::chooseFolder()
{
    const QString folder = Dialogs::existingDirectory(this, m_loader->folder());
    if (!folder.isEmpty())
        openFolder(folder);
}

QString CourseWindow::proposedExportName(const QString &fileName) const
{
    const QString folder = m_loader->folder().isEmpty() ? QDir::currentPath() : m_loader->folder();
    return QDir(folder).filePath(fileName);
}

bool CourseWindow::refused(const QStringList &exportPaths)
{
    const QString refusal = exportPathRefusal(exportPaths);
    if (!refusal.isEmpty())
        Dialogs::error(this, refusal);
    return !refusal.isEmpty();
}

QString CourseWindow::savedText(const QString &paths, bool partial) const
{
    return (partial ? QStringLiteral("Gespeichert, unvollständig (Lesen abgebrochen): %1")
                      : QStringLiteral("Gespeichert: %1"))
        .arg(paths);
}

void CourseWindow::saveCsv()
{
    const QString table =
        Dialogs::saveFileName(this, proposedExportName(QStringLiteral("Kursauswertung.csv")), QStringLiteral("csv"));
    if (table.isEmpty())
        return;
    // The item analysis and the chapter figures go beside the table, named after it; the save
    // dialog asked about replacing the table, this asks about replacing the other two.
    const QFileInfo info(table);
    const QString items = info.dir().filePath(info.completeBaseName() + QStringLiteral("-Fragen.csv"));
    const QString chapters = info.dir().filePath(info.completeBaseName() + QStringLiteral("-Kapitel.csv"));
    if (refused({table, items, chapters}))
        return;
    for (const QString &beside : {items, chapters})
        if (QFileInfo::exists(beside) &&
            Dialogs::confirm(this,
                             QStringLiteral("Die Datei %1 existiert bereits. Soll sie ersetzt werden?")
                                 .arg(QDir::toNativeSeparators(beside)),
                             false) != Dialogs::Answer::Yes)
            return;
    m_model->finishRemoval();
    const auto noted = [this](QList<QStringList> lines) {
        if (m_partial)
            lines.prepend({coverageText(m_model->results(), true)});
        return lines;
    };
    const ClassResults &results = m_model->results();
    for (const auto &[path, lines] : {std::pair{table, noted(ClassCsv::tableLines(results))},
                                      std::pair{items, noted(ClassCsv::itemLines(results))},
                                      std::pair{chapters, noted(ClassCsv::chapterLines(results))}}) {
        if (!ClassCsv::write(path, lines)) {
            Dialogs::error(this, unwritableText(path));
            return;
        }
    }
    m_status->setText(savedText(QStringLiteral("%1, %2 und %3")
                                    .arg(QDir::toNativeSeparators(table), QDir::toNativeSeparators(items),
                                         QDir::toNativeSeparators(chapters)),
                                m_partial));
}

void CourseWindow::savePdf()
{
    const QString path =
        Dialogs::saveFileName(this, proposedExportName(QStringLiteral("Kursauswertung.pdf")), QStringLiteral("pdf"));
    if (path.isEmpty() || refused({path}))
        return;
    m_model->finishRemoval();
    // The report is drawn beside the window's thread from a copy of the class, so the window
    // answers and keeps following the folder meanwhile.
    auto input = std::make_shared<const ClassReportInput>(ClassReportInput{
        m_model->results(), m_loader->folder(), m_partial, chapterChartPicture(m_model->results().spread())});
    m_reportPath = path;
    m_status->setText(QStringLiteral("Der Bericht wird erstellt …"));
    m_drawing = true;
    m_report.setFuture(QtConcurrent::run([input, path](QPromise<bool> &promise) {
        promise.addResult(writeClassReport(path, *input, [&promise](int done, int total) {
            promise.setProgressRange(0, total);
            promise.setProgressValue(done);
            return !promise.isCanceled();
        }));
    }));
    showBusy();
    updateExports();
}

void CourseWindow::reportFinished()
{
    m_drawing = false;
    showBusy();
    updateExports();
    if (m_report.isCanceled() || m_report.future().resultCount() == 0) {
        m_status->setText(QStringLiteral("Speichern des Berichts abgebrochen"));
        return;
    }
    if (!m_report.result()) {
        m_status->clear();
        Dialogs::error(this, unwritableText(m_reportPath));
        return;
    }
    m_status->setText(savedText(QDir::toNativeSeparators(m_reportPath), m_partial));
}

void CourseWindow::saveKey()
{
    const QString path =
        Dialogs::saveFileName(this, proposedExportName(QStringLiteral("Lösungen.csv")), QStringLiteral("csv"));
    if (path.isEmpty() || refused({path}))
        return;
    if (!ClassCsv::write(path, ClassCsv::keyLines())) {
        Dialogs::error(this, unwritableText(path));
        return;
    }
    m_status->setText(savedText(QDir::toNativeSeparators(path), false)); // the key is whole, read or not
}

void CourseWindow::refreshGroups()
{
    QStringList groups;
    for (const ParticipantResult &result : m_model->results().results())
        if (const QString group = groupOf(result.file); !group.isEmpty() && !groups.contains(group))
            groups.append(group);
    std::sort(groups.begin(), groups.end());
    QStringList shown;
    for (int index = 1; index < m_group->count(); ++index)
        shown.append(m_group->itemText(index));
    if (groups == shown)
        return;
    const QString current = m_group->currentIndex() > 0 ? m_group->currentText() : QString();
    const QSignalBlocker blocker(m_group);
    m_group->clear();
    m_group->addItem(QStringLiteral("Alle"));
    m_group->addItems(groups);
    m_group->setCurrentIndex(qMax(0, m_group->findText(current)));
    for (QWidget *control : std::initializer_list<QWidget *>{m_groupLabel, m_group, m_sideBySide})
        control->setVisible(!groups.isEmpty());
}

void CourseWindow::refreshFigures()
{
    m_figuresTimer->stop();
    refreshGroups();
    refreshChart();
    m_histogram->setSpread(m_model->results().spread());
    m_chapters->setResults(m_model->results());
    m_items->setResults(m_model->results());
    m_itemProxy->invalidate(); // new figures may change which question is hardest
    showQuestion(m_itemTable->currentIndex());
}

void CourseWindow::refreshChart()
{
    if (m_sideBySide->isChecked() && m_group->count() > 1)
        m_chart->setGroups(m_model->results().groupSpreads());
    else
        m_chart->setSpread(m_model->results().spread());
}

void CourseWindow::refreshUnusable()
{
    const auto &unusable = m_model->results().unusable();
    m_unusableList->clear();
    QList<QTreeWidgetItem *> items;
    for (auto it = unusable.cbegin(); it != unusable.cend(); ++it)
        items.append(new QTreeWidgetItem(QStringList{it.key(), it.value()}));
    m_unusableList->addTopLevelItems(items);
    m_tabs->setTabText(3, unusable.isEmpty() ? QStringLiteral("&Nicht auswertbar")
                                             : QStringLiteral("&Nicht auswertbar (%1)").arg(unusable.size()));
}

void CourseWindow::showQuestion(const QModelIndex &proxyIndex)
{
    if (!proxyIndex.isValid())
        return;
    const QuestionStatistics &question = m_items->question(m_itemProxy->mapToSource(proxyIndex).row());
    m_questionCaption->setText(
        QStringLiteral("Kapitel %1: %2\n%3")
            .arg(question.chapter)
            .arg(QuestionCatalogue::chapterTitle(question.chapter),
                 CollapseSpaces(QuestionCatalogue::reviewCaption(question.chapter, question.question))));
    QString explanations;
    for (int letter = 0; letter < QuestionCatalogue::OptionsPerQuestion; ++letter) {
        const int option = QuestionCatalogue::optionNumber(question.question, letter);
        explanations += QStringLiteral("<p><b>%1)</b> %2</p>")
                            .arg(QString(QuestionCatalogue::optionLetter(option)),
                                 QuestionCatalogue::optionExplanation(question.chapter, option).toHtmlEscaped());
        const QStringList cells{QString(QuestionCatalogue::optionLetter(option)),
                                QuestionCatalogue::optionCaption(question.chapter, option),
                                QuestionCatalogue::CorrectState(question.chapter, option)
                                    ? QStringLiteral("✓ ja")
                                    : QStringLiteral("nein"),
                                figureText(asFigure(question.tickedShare(letter)), 0, QStringLiteral(" %")),
                                figureText(asFigure(question.tickedAboveShare(letter)), 0, QStringLiteral(" %")),
                                figureText(asFigure(question.tickedBelowShare(letter)), 0, QStringLiteral(" %"))};
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            item->setToolTip(m_optionTable->horizontalHeaderItem(column)->toolTip());
            m_optionTable->setItem(letter, column, item);
        }
    }
    m_explanations->setHtml(explanations);
}

void CourseWindow::openParticipant(const QModelIndex &proxyIndex)
{
    if (!proxyIndex.isValid())
        return;
    const ParticipantResult &result =
        m_model->results().results()[std::size_t(m_tableProxy->mapToSource(proxyIndex).row())];
    const QString path = QDir(m_loader->folder()).absoluteFilePath(result.file);
    if (!ProgramStart::startDetached(QStringLiteral("QuorvelAuswertung"), {path}))
        Dialogs::error(this, QStringLiteral("Die Auswertung QuorvelAuswertung lässt sich nicht starten."));
}

void CourseWindow::showBusy()
{
    const bool busy = m_reading || m_drawing;
    m_progress->setVisible(busy);
    m_cancelButton->setVisible(busy);
}

QString CourseWindow::nothingToExportText() const
{
    if (m_model->rowCount() > 0 || !m_model->results().unusable().isEmpty())
        return {};
    // A reading cancelled before its first file says nothing about the folder.
    return m_partial ? nothingReadText() : noAnswerFilesText(m_loader->folder());
}

void CourseWindow::updateExports()
{
    QString reason;
    if (m_loader->folder().isEmpty())
        reason = QStringLiteral("Bitte zuerst einen Ordner wählen.");
    else if (m_reading)
        reason = QStringLiteral("Der Ordner wird noch gelesen; speichern lässt sich erst danach.");
    else if (m_drawing)
        reason = QStringLiteral("Der Bericht wird noch erstellt.");
    else
        reason = nothingToExportText();
    for (QPushButton *button : {m_csvButton, m_pdfButton}) {
        button->setEnabled(reason.isEmpty());
        button->setToolTip(reason);
    }
}
