// The course window's exports: the CSV files and the report, made beside the window's
// thread, and the answer key.

#include "CourseWindow.h"

#include "ClassCsv.h"
#include "ClassLoader.h"
#include "ClassReport.h"
#include "ClassTableModel.h"
#include "ComparisonTab.h"
#include "Dialogs.h"
#include "ExportPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

// The save dialog opens in the class folder, or in the working directory while no folder is open:
// with folder /kurs/A, "Lösungen.csv" is proposed as /kurs/A/Lösungen.csv.
QString CourseWindow::proposedExportName(const QString &fileName) const
{
    const QString folder = m_loader->folder().isEmpty() ? QDir::currentPath() : m_loader->folder();
    return QDir(folder).filePath(fileName);
}

// Takes all paths of one export together, so a single message covers them. True tells the caller
// to stop, which it does before writing anything.
bool CourseWindow::refused(const QStringList &exportPaths)
{
    const QString refusal = exportPathRefusal(exportPaths);
    if (!refusal.isEmpty())
        Dialogs::error(this, refusal);
    return !refusal.isEmpty();
}

void CourseWindow::saveCsv()
{
    const QString table = Dialogs::saveFileName(
        this, proposedExportName(QStringLiteral("Kursauswertung.csv")), QStringLiteral("csv"));
    if (table.isEmpty())
        return;
    // The item analysis and the chapter figures go beside the table, named after it; the save
    // dialog asked about replacing the table, this asks about replacing the other two.
    const QFileInfo info(table);
    // completeBaseName() drops just the last suffix: from "Kurs.2.csv" come "Kurs.2-Fragen.csv"
    // and "Kurs.2-Kapitel.csv".
    const QString items = info.dir().filePath(info.completeBaseName() + QStringLiteral("-Fragen.csv"));
    const QString chapters = info.dir().filePath(info.completeBaseName() + QStringLiteral("-Kapitel.csv"));
    if (refused({table, items, chapters}))
        return;
    // Both questions come before the export starts, so any answer but Yes leaves all three files
    // as they were.
    for (const QString &beside : {items, chapters})
        if (QFileInfo::exists(beside) &&
            Dialogs::confirm(this,
                             QStringLiteral("Die Datei %1 existiert bereits. Soll sie ersetzt werden?")
                                 .arg(QDir::toNativeSeparators(beside)),
                             false) != Dialogs::Answer::Yes)
            return;
    // Comes before readingState() and startExport(), so the state noted is that of the rows after
    // catching up.
    m_model->catchUpNow();
    const ClassCsv::CsvFiles files{table, items, chapters};
    const ReadingState state = readingState();
    // The paths and the state are captured by value, since the work may still run after this
    // function has returned. The texts get the same state as the files.
    startExport(
        [files, state](const ClassResults &results, const auto &proceed) {
            return ClassCsv::writeFiles(files, results, state, proceed);
        },
        {QStringLiteral("Die CSV-Dateien werden gespeichert …"),
         QStringLiteral("Die CSV-Dateien werden noch gespeichert."),
         QStringLiteral("Speichern der CSV-Dateien abgebrochen"),
         QStringLiteral("%1, %2 und %3")
             .arg(QDir::toNativeSeparators(table), QDir::toNativeSeparators(items),
                  QDir::toNativeSeparators(chapters)),
         state});
}

void CourseWindow::savePdf()
{
    const QString path = Dialogs::saveFileName(this, proposedExportName(QStringLiteral("Kursauswertung.pdf")),
                                               QStringLiteral("pdf"));
    if (path.isEmpty() || refused({path}))
        return;
    m_model->catchUpNow();
    // The charts are widgets, drawn here; the report is drawn beside the window's thread.
    const ChapterSpread &spread = m_model->results().spread();
    const ReadingState state = readingState();
    // The captures are evaluated here, on the window's thread, so the pictures and the comparison
    // are finished before the work starts. The reference to the spread stays out of the lambda, as
    // the model may change meanwhile.
    startExport(
        [path, folder = m_loader->folder(), state, chart = chapterChartPicture(spread),
         histogram = totalHistogramPicture(spread),
         comparison = m_comparison->reportInput()](ClassResults results, const auto &proceed) {
            const ClassReportInput input{std::move(results), folder, state, chart, histogram, comparison};
            // The work answers with an empty string for success and with the path that could not
            // be written otherwise.
            return writeClassReport(path, input, proceed) ? QString() : path;
        },
        {QStringLiteral("Der Bericht wird erstellt …"), QStringLiteral("Der Bericht wird noch erstellt."),
         QStringLiteral("Speichern des Berichts abgebrochen"), QDir::toNativeSeparators(path), state});
}

void CourseWindow::startExport(BackgroundExport::Work work, BackgroundExport::Texts texts)
{
    // The running text is read before the texts are moved away. The export is started before the
    // two refreshes below, so they meet it already started.
    m_status->setText(texts.running);
    m_export->start(std::move(work), std::move(texts));
    showBusy();
    updateExports();
}

void CourseWindow::saveKey()
{
    const QString path = Dialogs::saveFileName(this, proposedExportName(QStringLiteral("Lösungen.csv")),
                                               QStringLiteral("csv"));
    if (path.isEmpty() || refused({path}))
        return;
    // Written at once on the window's thread: the key takes nothing from the class results, so it
    // needs neither catching up nor a background export.
    if (!ClassCsv::write(path, ClassCsv::keyLines())) {
        Dialogs::error(this, unwritableText(path));
        return;
    }
    m_status->setText(savedText(QDir::toNativeSeparators(path), {})); // the key is whole, read or not
}
