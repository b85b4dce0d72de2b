#pragma once

#include "ClassComparison.h"

#include <QWidget>

#include <memory>

class ClassLoader;
class ClassTableModel;
class ComparisonChart;
class EarlierReading;
class QLabel;
class QPushButton;
class QTableView;
class QTimer;
struct ComparisonReportInput;
template <typename Row> class ColumnTableModel;

// The "Vergleich" tab: the class against an earlier reading of it (from the start of the
// course, say), chosen with "Vergleichen mit …" and watched like the class folder: the
// chapters before and after as a table and a chart, every participant with the Differenz,
// the questions whose Lösungsquote rose and fell most, and the comparison's CSV export.
class ComparisonTab : public QWidget
{
    Q_OBJECT

public:
    ComparisonTab(ClassTableModel *later, ClassLoader *laterLoader, QWidget *parent = nullptr);
    ~ComparisonTab() override;

    bool chooseEarlierFolder(); // false when the trainer cancels
    void openEarlierFolder(const QString &folder);
    // Both CSV files: the participants, and beside them (-Kapitel) the chapters.
    void saveCsv();
    // What the PDF report compares with; null while there is nothing to compare.
    std::shared_ptr<const ComparisonReportInput> reportInput() const;

    ClassLoader *earlierLoader() const { return m_loader; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refreshSoon();
    void refresh();
    void updateState();
    bool canCompare() const;

    ClassTableModel *m_later;
    ClassLoader *m_laterLoader;
    EarlierReading *m_earlier;
    ClassLoader *m_loader;
    QTimer *m_refreshTimer;
    QString m_saved;       // what the last export wrote
    QStringList m_clashes; // files of one reading left unpaired
    bool m_stale = false;  // the readings changed since the tables were filled

    QLabel *m_state;
    ColumnTableModel<ChapterComparison> *m_chapters;
    ColumnTableModel<ComparedParticipant> *m_participants;
    ColumnTableModel<QuestionComparison> *m_risen;
    ColumnTableModel<QuestionComparison> *m_fallen;
    ComparisonChart *m_chart;
    QPushButton *m_saveButton;
};
