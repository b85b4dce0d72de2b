#pragma once

#include "BackgroundExport.h"
#include "ClassCoverage.h"
#include "ParticipantCopies.h"

#include <QWidget>

class BackgroundFigures;
class ChaptersTab;
class ClassLoader;
class ClassTableModel;
class FolderMessage;
class ComparisonTab;
class ParticipantProxy;
class ParticipantsTab;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class QuestionsTab;
class UnusableTab;

// The course overview: a class folder's answer files as a sortable, filterable table, the
// class per chapter as a box plot (or its groups side by side) and its totals as a
// histogram, the item analysis of every question, the files that could not be used (a tab
// each), and the exports.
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
    // Whether the CSV files or the report are being made beside the window's thread.
    bool isExporting() const { return m_export->isRunning(); }
    // Whether the item analysis is still being worked out for the class as it is.
    bool isWorkingOutFigures() const;

    // Opens the row's answer file in the evaluation program.
    void openParticipant(const QModelIndex &proxyIndex);

private:
    void refreshFigures();
    void refreshUnusable();
    void showBusy();                     // reading or drawing the report: progress and Abbrechen
    QString nothingToExportText() const; // why a read folder gives nothing, or nothing
    void updateExports();                // the export buttons, and why they are off
    void startExport(BackgroundExport::Work work, BackgroundExport::Texts texts);
    void showReading(const QString &what);
    QString proposedExportName(const QString &fileName) const;
    bool refused(const QStringList &exportPaths); // and says why
    ReadingState readingState() const;            // of the rows as they stand
    QString statusText() const;                   // what the rows cover, once a pass has ended

    ClassTableModel *m_model;
    ClassLoader *m_loader;
    ParticipantProxy *m_tableProxy;
    QTimer *m_figuresTimer;
    BackgroundFigures *m_figures;
    ParticipantCopies m_copies;        // what the evaluation opens in place of the participants' files
    BackgroundExport *m_export;        // the CSV files or the report
    QString m_passStatus;              // what the status line said at the last pass's end
    bool m_statusShowsReading = false; // it shows a pass's progress since
    bool m_partial = false;            // the last pass was cancelled: the class holds only what was read
    // Until the pass's end has been handled here; the work itself may have ended a little
    // earlier, with parts of the class still on their way.
    bool m_reading = false;

    QPushButton *m_chooseButton = nullptr;
    QPushButton *m_reloadButton = nullptr;
    QPushButton *m_compareButton = nullptr;
    QLabel *m_folderLabel = nullptr;
    FolderMessage *m_folderMessage = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QTabWidget *m_tabs = nullptr;
    ParticipantsTab *m_participants = nullptr;
    ChaptersTab *m_chapters = nullptr;
    QuestionsTab *m_questions = nullptr;
    UnusableTab *m_unusable = nullptr;
    ComparisonTab *m_comparison = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_csvButton = nullptr;
    QPushButton *m_pdfButton = nullptr;
    QPushButton *m_keyButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};
