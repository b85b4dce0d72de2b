#include "CourseWindow.h"

#include "Branding.h"
#include "ChapterChart.h"
#include "ClassColumns.h"
#include "ClassCsv.h"
#include "ClassLoader.h"
#include "ClassReading.h"
#include "ClassReport.h"
#include "ClassTableModel.h"
#include "ColumnModel.h"
#include "Dialogs.h"
#include "FocusScrollArea.h"
#include "Fonts.h"
#include "ItemRanking.h"
#include "ItemTableModel.h"
#include "Pictures.h"
#include "QuestionCatalogue.h"
#include "TextRules.h"
#include "WindowGeometry.h"
#include "WindowParts.h"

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
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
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
      m_tableProxy(new ColumnSortProxy(m_model, this)), m_items(new ItemTableModel(this)),
      m_itemProxy(new ColumnSortProxy(m_items, this)), m_figuresTimer(new QTimer(this))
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
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            [this] { m_status->setText(QStringLiteral("%1 Dateien ausgewertet").arg(m_model->rowCount())); });

    connect(m_chooseButton, &QPushButton::clicked, this, &CourseWindow::chooseFolder);
    connect(m_cancelButton, &QPushButton::clicked, m_loader, &ClassLoader::cancel);
    connect(m_csvButton, &QPushButton::clicked, this, &CourseWindow::saveCsv);
    connect(m_pdfButton, &QPushButton::clicked, this, &CourseWindow::savePdf);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_loader, &ClassLoader::progress, this, [this](int done, int total) {
        m_progress->setRange(0, qMax(total, 1));
        m_progress->setValue(done);
    });
    connect(m_loader, &ClassLoader::runningChanged, this, &CourseWindow::showRunning);
    connect(m_loader, &ClassLoader::finished, this, [this](bool cancelled) {
        refreshFigures();
        m_status->setText(QStringLiteral("%1 Dateien ausgewertet, %2 nicht auswertbar%3")
                              .arg(m_model->rowCount())
                              .arg(m_model->results().unusable().size())
                              .arg(cancelled ? QStringLiteral(" (Lesen abgebrochen)") : QString()));
    });
    connect(m_loader, &ClassLoader::folderUnreadable, this, [this](const QString &unreadable) {
        Dialogs::error(this, QStringLiteral("Der Ordner %1 lässt sich nicht lesen.")
                                 .arg(QDir::toNativeSeparators(unreadable)));
    });
    showRunning(false);

    WindowGeometry::setClientSizeCentred(this, WindowGeometry::clientSizeForOuter(DesignedSize));
    if (!folder.isEmpty())
        openFolder(folder);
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
    layout->addLayout(filterRow);

    m_tableProxy->setFilterKeyColumn(ClassTableModel::FileColumn);
    m_tableProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    connect(m_filter, &QLineEdit::textChanged, m_tableProxy, &QSortFilterProxyModel::setFilterFixedString);

    m_table = newTableView("ClassTable", QStringLiteral("Ergebnisse der Teilnehmer"));
    m_table->setModel(m_tableProxy);
    m_table->horizontalHeader()->setSectionResizeMode(ClassTableModel::FileColumn, QHeaderView::Stretch);
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    m_table->sortByColumn(ClassTableModel::FileColumn, Qt::AscendingOrder);
    layout->addWidget(m_table, 1);
    page->setFocusProxy(m_table);
    m_tabs->addTab(page, QStringLiteral("&Teilnehmer"));
}

void CourseWindow::buildChartTab()
{
    m_chart = new ChapterChart;
    m_chart->setObjectName(QStringLiteral("ChapterChart"));
    m_chart->setFocusPolicy(Qt::StrongFocus);
    m_tabs->addTab(m_chart, QStringLiteral("&Kapitel"));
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
    m_optionTable = new QTableWidget(QuestionCatalogue::OptionsPerQuestion, 4);
    m_optionTable->setObjectName(QStringLiteral("OptionTable"));
    m_optionTable->setAccessibleName(QStringLiteral("Antworten der gewählten Frage"));
    m_optionTable->setHorizontalHeaderLabels({QStringLiteral("Antwort"), QStringLiteral("Text"),
                                              QStringLiteral("Ankreuzen"), QStringLiteral("Richtig")});
    m_optionTable->verticalHeader()->hide();
    m_optionTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_optionTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_optionTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    detailLayout->addWidget(m_optionTable, 1);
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

QString CourseWindow::proposedExportName(const QString &suffix) const
{
    const QString folder = m_loader->folder().isEmpty() ? QDir::currentPath() : m_loader->folder();
    return QDir(folder).filePath(QStringLiteral("Kursauswertung.") + suffix);
}

bool CourseWindow::refusedAsAnswerFile(const QString &path)
{
    if (!isAnswerFileName(path))
        return false;
    Dialogs::error(this, QStringLiteral("%1 ist eine Antwortdatei und wird nicht überschrieben.")
                             .arg(QDir::toNativeSeparators(path)));
    return true;
}

void CourseWindow::saveCsv()
{
    const QString table =
        Dialogs::saveFileName(this, proposedExportName(QStringLiteral("csv")), QStringLiteral("csv"));
    if (table.isEmpty() || refusedAsAnswerFile(table))
        return;
    // The item analysis goes beside the table, named after it.
    const QFileInfo info(table);
    const QString items = info.dir().filePath(info.completeBaseName() + QStringLiteral("-Fragen.csv"));
    for (const auto &[path, lines] : {std::pair{table, ClassCsv::tableLines(m_model->results())},
                                      std::pair{items, ClassCsv::itemLines(m_model->results())}}) {
        if (!ClassCsv::write(path, lines)) {
            Dialogs::error(this, QStringLiteral("Die Datei %1 lässt sich nicht schreiben.")
                                     .arg(QDir::toNativeSeparators(path)));
            return;
        }
    }
    m_status->setText(QStringLiteral("Gespeichert: %1 und %2")
                          .arg(QDir::toNativeSeparators(table), QDir::toNativeSeparators(items)));
}

void CourseWindow::savePdf()
{
    const QString path =
        Dialogs::saveFileName(this, proposedExportName(QStringLiteral("pdf")), QStringLiteral("pdf"));
    if (path.isEmpty() || refusedAsAnswerFile(path))
        return;
    if (!writeClassReport(path, m_model->results(), m_loader->folder())) {
        Dialogs::error(
            this,
            QStringLiteral("Die Datei %1 lässt sich nicht schreiben.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    m_status->setText(QStringLiteral("Gespeichert: %1").arg(QDir::toNativeSeparators(path)));
}

void CourseWindow::refreshFigures()
{
    m_figuresTimer->stop();
    m_chart->setSpread(m_model->results().spread());
    m_items->setResults(m_model->results());
    m_itemProxy->invalidate(); // new figures may change which question is hardest
    showQuestion(m_itemTable->currentIndex());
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
    for (int letter = 0; letter < QuestionCatalogue::OptionsPerQuestion; ++letter) {
        const int option = QuestionCatalogue::optionNumber(question.question, letter);
        const QStringList cells{QString(QuestionCatalogue::optionLetter(option)),
                                QuestionCatalogue::optionCaption(question.chapter, option),
                                QuestionCatalogue::CorrectState(question.chapter, option)
                                    ? QStringLiteral("ja")
                                    : QStringLiteral("nein"),
                                ClassColumns::questions().at(ClassColumns::FirstShare + letter).shown(question)};
        for (int column = 0; column < cells.size(); ++column)
            m_optionTable->setItem(letter, column, new QTableWidgetItem(cells.at(column)));
    }
}

void CourseWindow::showRunning(bool running)
{
    m_progress->setVisible(running);
    m_cancelButton->setVisible(running);
}
