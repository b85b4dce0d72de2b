#pragma once

#include <QFutureWatcher>
#include <QWidget>

class ChapterChart;
class ChapterTableModel;
class ClassLoader;
class ClassTableModel;
class ItemTableModel;
class ParticipantProxy;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;
class QTableWidget;
class QTextBrowser;
class QTimer;
class TotalHistogram;
class QTreeWidget;

// The course overview: a class folder's answer files as a sortable, filterable table, the
// class per chapter as a box plot (or its groups side by side) and its totals as a histogram, the item analysis of every question, the files that
// could not be used, and the exports.
class CourseWindow : public QWidget
{
    Q_OBJECT

public:
    // With a folder, reading starts at once; without one, the trainer chooses it.
    explicit CourseWindow(const QString &folder = {}, QWidget *parent = nullptr);
    ~CourseWindow() override;

    void openFolder(const QString &folder);
    void chooseFolder();
    void saveCsv();
    void savePdf();
    void saveKey(); // the answer key with every option's explanation, as CSV

    ClassLoader *loader() const { return m_loader; }
    bool isDrawingReport() const { return m_drawing; }

    // Opens the row's answer file in the evaluation program.
    void openParticipant(const QModelIndex &proxyIndex);

private:
    void buildTableTab();
    void buildChartTab();
    void buildItemTab();
    void buildUnusableTab();
    void refreshFigures();
    void refreshChart(); // the class as one or its groups side by side
    void refreshGroups();
    void refreshUnusable();
    void showQuestion(const QModelIndex &proxyIndex);
    void showBusy();      // reading or drawing the report: progress and Abbrechen
    QString nothingToExportText() const; // why a read folder gives nothing, or nothing
    void updateExports();                // the export buttons, and why they are off
    void reportFinished();
    QString proposedExportName(const QString &fileName) const;
    bool refused(const QStringList &exportPaths); // and says why
    QString savedText(const QString &paths, bool partial) const;

    ClassTableModel *m_model;
    ClassLoader *m_loader;
    ParticipantProxy *m_tableProxy;
    ItemTableModel *m_items;
    QSortFilterProxyModel *m_itemProxy;
    ChapterTableModel *m_chapters;
    QTimer *m_figuresTimer;
    QFutureWatcher<bool> m_report;
    QString m_reportPath;
    bool m_partial = false; // the last pass was cancelled: the class holds only what was read
    // Until the pass's or the report's end has been handled here; the work itself may have
    // ended a little earlier, with parts of the class still on their way.
    bool m_reading = false;
    bool m_drawing = false;

    QPushButton *m_chooseButton = nullptr;
    QPushButton *m_reloadButton = nullptr;
    QLabel *m_folderLabel = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QTabWidget *m_tabs = nullptr;
    QLineEdit *m_filter = nullptr;
    QLabel *m_groupLabel = nullptr;
    QComboBox *m_group = nullptr;
    QTableView *m_table = nullptr;
    ChapterChart *m_chart = nullptr;
    QCheckBox *m_sideBySide = nullptr;
    TotalHistogram *m_histogram = nullptr;
    QTableView *m_chapterTable = nullptr;
    QTableView *m_itemTable = nullptr;
    QLabel *m_questionCaption = nullptr;
    QTableWidget *m_optionTable = nullptr;
    QTextBrowser *m_explanations = nullptr;
    QTreeWidget *m_unusableList = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_csvButton = nullptr;
    QPushButton *m_pdfButton = nullptr;
    QPushButton *m_keyButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};
